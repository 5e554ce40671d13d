#pragma once

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/data/asset.h"
#include "engine/data/data_files.h"
#include "engine/engine.h"

namespace kelvarra {

class ObjectBuilder;
class SceneObject;

/// Templates and data assets by path, each loaded once and kept. Anything wrong with one throws a `DataError`.
class Resources {
public:
    /// What loading everything showed.
    struct Report {
        std::vector<std::string> errors;
        /// Concrete kinds of component and asset that no file uses.
        std::vector<std::string> unusedKinds;
    };

    Resources();

    static SceneObject& Template(const std::string& path);
    /// The path of a template, followed by the way down to `object` if that is a child of it. Any other object
    /// answers with its place in the scene.
    static std::string PathOf(const SceneObject& object);
    template <std::derived_from<Asset> T>
    static T& Load(const std::string& path) {
        return static_cast<T&>(Engine::Get<Resources>().AssetAt(Request(path), TypeOf<T>()));
    }
    /// Every `T` among the assets in a folder and below it, in the order of their files and entries.
    template <std::derived_from<Asset> T>
    static std::vector<Ref<T>> LoadAll(const std::string& folder) {
        std::vector<Ref<T>> all;
        for (Asset* asset : Engine::Get<Resources>().AssetsIn(folder)) {
            if (T* wanted = dynamic_cast<T*>(asset)) all.emplace_back(wanted);
        }
        return all;
    }
    /// Loads every file but those marked `abstract`, waking nothing.
    static Report CheckAll();

    // For the loader and the scenes.

    bool Has(std::string_view path) const { return files_.Has(path); }
    SceneObject& TemplateAt(const Node& path);
    /// `reference` is a path, or an asset written in place.
    Asset& AssetAt(const Node& reference, const TypeInfo& wanted);
    std::unique_ptr<SceneObject> BuildScene(const std::string& path);
    /// Parses a scene or template on another thread, so that building it finds the work done.
    std::future<void> ReadAhead(const std::string& path);
    /// Checks that the file exists; its kind is left to `CheckAll`, which reads it anyway.
    void NoteLazyReference(const Node& path, FileKind kind);

private:
    struct Check {
        Ref<Referable> subject;
        Node source;
        std::function<void()> run;
    };

    static Node Request(const std::string& path);
    /// Runs a load, and then the checks of everything that it brought in.
    void Loading(const std::function<void()>& load);
    void Fill(ObjectBuilder& builder);
    Asset& CreateAsset(const Node& written, const std::string& path, bool isShared);
    std::vector<Asset*> AssetsIn(const std::string& folder);
    std::vector<std::string> AssetPathsIn(const std::string& file);
    void CheckFile(const std::string& path);

    DataFiles files_;
    std::map<std::string, Ref<SceneObject>> templates_;
    std::map<std::string, Ref<Asset>> assets_;
    std::vector<std::unique_ptr<Asset>> ownedAssets_;
    std::vector<Check> pendingChecks_;
    /// The templates and assets of the load in progress, to be forgotten if it fails.
    std::vector<std::string> unchecked_;
    bool loading_ = false;
    std::map<std::pair<std::string, FileKind>, Node> lazyReferences_;
    std::set<const TypeInfo*> usedKinds_;
};

}  // namespace kelvarra
