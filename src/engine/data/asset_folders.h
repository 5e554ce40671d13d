#pragma once

#include <filesystem>
#include <vector>

namespace kelvarra {

/// Where the game's files are.
struct AssetFolders {
    /// The repository's `assets/`, and what the build rendered from it.
    static AssetFolders Shipped();

    /// Folders of YAML files; a file in an earlier one hides its namesake in a later one.
    std::vector<std::filesystem::path> data;
    /// Holds `art/`, `music/`, `sounds/` and `fonts/`.
    std::filesystem::path built;
};

}  // namespace kelvarra
