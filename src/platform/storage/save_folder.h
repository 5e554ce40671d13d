#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kelvarra {

/// The folder that holds the player's data, and what the player should be told about it.
class SaveFolder {
public:
    /// Creates the folder when it is missing. Throws StorageError when it cannot be written.
    explicit SaveFolder(const std::filesystem::path& path);

    /// Where this system keeps the game's data.
    static std::filesystem::path DefaultPath();

    std::filesystem::path File(std::string_view name) const { return path_ / name; }
    /// A place for a file that need not be kept.
    std::filesystem::path CacheFile(std::string_view name) const;

    /// Logs a problem with the saves and keeps it for the player, unless the same one is waiting already.
    void Report(std::string notice);
    /// The notices not yet shown, oldest first.
    std::vector<std::string> TakeNotices() { return std::exchange(notices_, {}); }

private:
    std::filesystem::path path_;
    std::vector<std::string> notices_;
};

}  // namespace kelvarra
