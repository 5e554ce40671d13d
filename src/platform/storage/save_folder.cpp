/*
 * Prepares the folder that holds the saves, chooses its default place, and gathers the notices
 * meant for the player.
 */
#include "platform/storage/save_folder.h"

#include <algorithm>
#include <cstdlib>

#include "engine/log.h"
#include "platform/storage/files.h"

namespace kelvarra {

namespace fs = std::filesystem;

// Made absolute, so that a later change of working folder does not move the saves.
SaveFolder::SaveFolder(const fs::path& path) : path_(fs::absolute(path)) {
    if (const std::error_code error = PrepareFolder(path_)) {
        std::string message = fmt::format("Cannot write to the save folder {}: {}", path_.string(), error.message());
        if (IsDiskFull(error)) throw DiskFull(std::move(message));
        throw StorageError(std::move(message));
    }
    RemoveAbandonedDrafts(path_);
}

fs::path SaveFolder::DefaultPath() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is passed over. With HOME at /home/me the result is
    // /home/me/.local/share/kelvarra.
    if (data && fs::path(data).is_absolute()) return fs::path(data) / "kelvarra";
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".local/share/kelvarra";
    throw StorageError("There is no home folder to save in; name a folder with --save-dir");
}

fs::path SaveFolder::CacheFile(std::string_view name) const {
    fs::create_directories(File("cache"));
    return File("cache") / name;
}

void SaveFolder::Report(std::string notice) {
    // A save that keeps failing with the same text adds one notice and one log line.
    if (std::ranges::find(notices_, notice) != notices_.end()) return;
    Log::Warning("{}", notice);
    notices_.push_back(std::move(notice));
}

}  // namespace kelvarra
