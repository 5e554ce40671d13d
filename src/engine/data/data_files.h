#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/blueprint.h"

namespace kelvarra {

enum class FileKind { Scene, Template, Assets };

/// The game's YAML files, by their path without extension: parsed once, on whichever thread asks first.
/// Paths come as nodes so that an error can point at whoever named the file.
class DataFiles {
public:
    explicit DataFiles(const std::vector<std::filesystem::path>& folders);

    bool Has(std::string_view path) const { return files_.contains(path); }
    std::vector<std::string> Paths() const;

    const Node& Document(const Node& path);
    FileKind KindOf(const Node& path);
    void ExpectKind(const Node& path, FileKind kind);
    const Blueprint& BlueprintAt(const Node& path, FileKind kind);
    /// The one-entry map of kind and fields of the asset at `file` or `file#entry`, with `extends` worked in.
    Node AssetAt(const Node& path);
    /// The same for an asset written in place.
    Node ExpandAsset(const Node& written);

private:
    struct File {
        std::filesystem::path location;
        std::optional<Node> document;
        std::optional<Blueprint> blueprint;
    };

    File& FileAt(const Node& path);
    [[nodiscard]] auto Descend(const Node& path);

    std::map<std::string, File, std::less<>> files_;
    std::recursive_mutex mutex_;
    int depth_ = 0;
};

}  // namespace kelvarra
