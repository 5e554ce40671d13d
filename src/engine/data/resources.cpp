/*
 * Loads templates, scenes and assets on demand, and can load every file in turn to report what is
 * wrong. A request that finds nothing kept goes through Loading, which fills the new objects from
 * files_ and runs their queued checks once the outermost load has read everything. Templates and
 * shared assets then stay in their tables for the next request, while scenes are built anew each
 * time. CheckAll takes the same paths, and draws its report also from what they leave in
 * lazyReferences_ and usedKinds_.
 */
#include "engine/data/resources.h"

#include <algorithm>

#include "engine/data/object_builder.h"
#include "engine/data/schema.h"
#include "engine/scene/world.h"

namespace kelvarra {

// TypeOf<Asset>() throws without this entry, and CreateAsset, AssetsIn and CheckFile all ask for
// it.
KV_REGISTER(Asset, Referable);

namespace {

bool IsAbstract(const Node& written) {
    return !written["abstract"].IsNull() && written["abstract"].Bool();
}

}  // namespace

Resources::Resources() : files_(Engine::Options().assets.data) {}

Node Resources::Request(const std::string& path) {
    return Node().WithText(path);
}

SceneObject& Resources::Template(const std::string& path) {
    return Engine::Get<Resources>().TemplateAt(Request(path));
}

// Files may refer to each other in a circle, so each is entered in its table before its fields are read, and none
// is checked until the outermost is complete.
void Resources::Loading(const std::function<void()>& load) {
    // A nested load only queues its checks; the outermost one runs them, and forgets everything
    // together if any part fails.
    if (loading_) return load();
    loading_ = true;
    // Runs on success and on failure alike. After a success unchecked_ is already empty, so only a
    // failed load loses its table entries. The list does not say which table a path belongs to, so
    // it is erased from both.
    const ScopeGuard finish([this] {
        for (const std::string& path : std::exchange(unchecked_, {})) {
            templates_.erase(path);
            assets_.erase(path);
        }
        pendingChecks_.clear();
        loading_ = false;
    });
    load();
    // A check may itself load something, which appends to pendingChecks_ because loading_ is still
    // set. Hence the index, and the copy of the entry: growing the vector would invalidate an
    // iterator or reference.
    for (size_t i = 0; i < pendingChecks_.size(); ++i) {
        const Check check = pendingChecks_[i];
        try {
            check.run();
        } catch (const DataError& error) {
            throw error.About(check.subject->Path());
        } catch (const std::logic_error& error) {
            throw DataError(check.source.Location(), error.what(), check.subject->Path());
        }
    }
    unchecked_.clear();
}

void Resources::Fill(ObjectBuilder& builder) {
    builder.ReadFields();
    for (const auto& [component, fields] : builder.Components()) {
        usedKinds_.insert(&component->Type());
        pendingChecks_.push_back({component, fields, [component] { component->Validate(); }});
    }
}

// Climbs to the root and builds the path on the way back: a child "Button" of the template
// "ui/menu" gives "ui/menu/Button". A root that is no template contributes just its name.
std::string Resources::PathOf(const SceneObject& object) {
    if (object.Parent()) return PathOf(*object.Parent()) + "/" + object.Name();
    for (const auto& [path, root] : Engine::Get<Resources>().templates_) {
        if (root == &object) return path;
    }
    return object.Name();
}

SceneObject& Resources::TemplateAt(const Node& path) {
    if (!templates_.contains(path.Text())) {
        Loading([&] {
            ObjectBuilder builder;
            const Blueprint blueprint = files_.BlueprintAt(path, FileKind::Template).Resolved();
            templates_[path.Text()] = builder.Create(blueprint, World::Templates());
            unchecked_.push_back(path.Text());
            Fill(builder);
        });
    }
    return *templates_.at(path.Text());
}

std::unique_ptr<SceneObject> Resources::BuildScene(const std::string& path) {
    std::unique_ptr<SceneObject> scene;
    Loading([&] {
        ObjectBuilder builder;
        scene = builder.CreateScene(files_.BlueprintAt(Request(path), FileKind::Scene).Resolved());
        Fill(builder);
    });
    return scene;
}

// An asset written in place is created anew for each request, with its location as its path and no
// table entry. A path is looked up first and loaded only if it is not there.
Asset& Resources::AssetAt(const Node& reference, const TypeInfo& wanted) {
    Asset* asset = nullptr;
    if (reference.IsMap()) {
        Loading([&] { asset = &CreateAsset(files_.ExpandAsset(reference), reference.Location(), false); });
    } else if (const auto known = assets_.find(reference.Text()); known != assets_.end()) {
        asset = known->second.Get();
    } else {
        Loading([&] { asset = &CreateAsset(files_.AssetAt(reference), reference.Text(), true); });
    }
    // Tested on the object's actual type and for kept assets too, since an earlier request may
    // have wanted another kind. The error points at this reference, not at the asset's file.
    if (!TypeInfo::Of(typeid(*asset)).IsA(wanted)) reference.Reject("an asset of the kind " + wanted.name);
    return *asset;
}

Asset& Resources::CreateAsset(const Node& written, const std::string& path, bool isShared) {
    // The first key names the kind and its value holds the fields.
    const auto& [kind, fields] = written.Entries().front();
    const TypeInfo* type = TypeInfo::Named(kind.Text());
    // Refuses unknown names, abstract kinds and components. The cast below relies on this, as
    // Create returns a plain Referable.
    if (!type || !type->create || !type->IsA(TypeOf<Asset>())) kind.Reject("a kind of asset");
    Asset& asset = *ownedAssets_.emplace_back(static_cast<Asset*>(type->Create().release()));
    asset.path_ = path;
    usedKinds_.insert(type);
    if (isShared) {
        assets_[path] = asset;
        unchecked_.push_back(path);
    }
    try {
        Reader reader;
        type->ReadFields(fields, AsDescribed(asset), reader);
    } catch (const DataError& error) {
        throw isShared ? error.About(path) : error;
    }
    // OnLoaded waits for the outermost load, because the assets that this one refers to may still
    // be half read.
    pendingChecks_.push_back({asset, fields, [&asset] { asset.OnLoaded(); }});
    return asset;
}

// A file without "assets" is a single asset under its own path. Otherwise each entry gets a path
// of its own: "items" with the entries "bow" and "sword" gives "items#bow" and "items#sword".
std::vector<std::string> Resources::AssetPathsIn(const std::string& file) {
    const Node& document = files_.Document(Request(file));
    if (IsAbstract(document)) return {};
    if (document["assets"].IsNull()) return {file};
    std::vector<std::string> paths;
    for (const auto& [name, written] : document["assets"].Entries()) {
        if (!IsAbstract(written)) paths.push_back(file + '#' + name.Text());
    }
    return paths;
}

std::vector<Asset*> Resources::AssetsIn(const std::string& folder) {
    std::vector<Asset*> assets;
    for (const std::string& file : files_.Paths()) {
        // The slash keeps the folder "ui" from also matching "uiold/icons".
        if (!file.starts_with(folder + '/') || files_.KindOf(Request(file)) != FileKind::Assets) continue;
        for (const std::string& path : AssetPathsIn(file)) assets.push_back(&AssetAt(Request(path), TypeOf<Asset>()));
    }
    return assets;
}

// An error stays in the future, unread: building the file meets it again and reports it.
std::future<void> Resources::ReadAhead(const std::string& path) {
    if (templates_.contains(path)) return {};
    // The destructor of a future from std::async waits for its task, so a caller that drops the
    // result at once blocks until the parse ends.
    return std::async(std::launch::async,
                      [this, file = Request(path)] { files_.BlueprintAt(file, files_.KindOf(file)); });
}

void Resources::NoteLazyReference(const Node& path, FileKind kind) {
    if (!Has(path.Text())) path.Reject("the path of a file among the assets");
    // Keyed by path and kind, so a path wanted both as a scene and as a template is checked for
    // each. Of several equal references the first is kept, and errors point there.
    lazyReferences_.try_emplace({path.Text(), kind}, path);
}

void Resources::CheckFile(const std::string& path) {
    const FileKind kind = files_.KindOf(Request(path));
    if (kind == FileKind::Assets) {
        // Abstract files have no asset paths here; abstract scenes and templates only have their
        // blueprint read below, without any object being built.
        for (const std::string& asset : AssetPathsIn(path)) AssetAt(Request(asset), TypeOf<Asset>());
    } else if (IsAbstract(files_.Document(Request(path)))) {
        files_.BlueprintAt(Request(path), kind);
    } else if (kind == FileKind::Scene) {
        BuildScene(path);
    } else {
        TemplateAt(Request(path));
    }
}

Resources::Report Resources::CheckAll() {
    Resources& self = Engine::Get<Resources>();
    Report report;
    const auto attempt = [&](const auto& check) {
        try {
            check();
        } catch (const DataError& error) {
            // Several files may run into the same broken one, so equal messages are reported once.
            if (std::ranges::count(report.errors, error.what()) == 0) report.errors.emplace_back(error.what());
        }
    };
    for (const std::string& path : self.files_.Paths()) attempt([&] { self.CheckFile(path); });
    // Must follow the loop over the files, since loading them is what fills lazyReferences_ and
    // usedKinds_.
    for (const auto& [wanted, path] : self.lazyReferences_)
        attempt([&] { self.files_.ExpectKind(path, wanted.second); });

    for (const TypeInfo* type : TypeInfo::All()) {
        // A concrete kind also counts as used when only a kind derived from it appears in data.
        const bool used = std::ranges::any_of(self.usedKinds_, [&](const TypeInfo* kind) { return kind->IsA(*type); });
        if (type->create && !used) report.unusedKinds.push_back(type->name);
    }
    return report;
}

}  // namespace kelvarra
