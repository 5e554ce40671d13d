#include "platform/storage/save_folder.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <system_error>

#include <unistd.h>

#include "engine/log.h"
#include "platform/storage/files.h"

namespace kelvarra {

namespace fs = std::filesystem;

SaveFolder::SaveFolder(const fs::path& path) : path_(fs::absolute(path)) {
    std::error_code error;
    fs::create_directories(path_, error);
    if (!error && access(path_.c_str(), R_OK | W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
    if (error)
        throw StorageError(fmt::format("Cannot write to the save folder {}: {}", path_.string(), error.message()));
}

fs::path SaveFolder::DefaultPath() {
    const char* data = std::getenv("XDG_DATA_HOME");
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
    if (std::ranges::find(notices_, notice) != notices_.end()) return;
    Log::Warning("{}", notice);
    notices_.push_back(std::move(notice));
}

}  // namespace kelvarra
