/*
 * Replaces files by writing a draft beside them and renaming it, and clears up after writers that
 * died. The process id in a draft's name links the two: ReplaceFile puts it there, and
 * RemoveAbandonedDrafts reads it back to see whether the writer still runs.
 */
#include "platform/storage/files.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

namespace kelvarra {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kDraftMark = ".draft-";

void FlushToDisk(const fs::path& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // The error is taken before close, which may overwrite errno.
    const int error = file < 0 || fsync(file) != 0 ? errno : 0;
    if (file >= 0) close(file);
    if (error != 0) throw std::system_error(error, std::generic_category());
}

}  // namespace

bool IsDiskFull(const std::error_code& error) {
    // A file that may grow no further fails as a full disk does.
    return error == std::errc::no_space_on_device || error == std::errc::file_too_large ||
           error == std::error_code(EDQUOT, std::generic_category());
}

fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
    return fs::path(path) += suffix;
}

std::error_code PrepareFolder(const fs::path& path) {
    std::error_code error;
    fs::create_directories(path, error);
    // Listing the folder needs read permission; creating and renaming files in it needs the other
    // two.
    if (!error && access(path.c_str(), R_OK | W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
    return error;
}

void ReplaceFile(const fs::path& path, const std::function<void(const fs::path&)>& fill) {
    // Named after the process, because two installs may write to one cloud folder at once.
    const fs::path draft = WithSuffix(path, fmt::format("{}{}", kDraftMark, getpid()));
    try {
        // An earlier process may have had the same id and left its draft behind.
        fs::remove(draft);
        fill(draft);
        FlushToDisk(draft);
        fs::rename(draft, path);
    } catch (const std::runtime_error& error) {
        std::error_code ignored;
        // A failure to remove the draft is ignored, so that the message gives the first cause.
        fs::remove(draft, ignored);
        std::string message = fmt::format("Could not write {}: {}", path.string(), error.what());
        const auto* cause = dynamic_cast<const std::system_error*>(&error);
        if (cause && IsDiskFull(cause->code())) throw DiskFull(std::move(message));
        throw StorageError(std::move(message));
    }
}

void ReplaceFile(const fs::path& path, std::string_view content) {
    ReplaceFile(path, [content](const fs::path& draft) {
        std::ofstream file(draft, std::ios::binary);
        file << content;
        // Closing writes out what is still buffered, so a full disk may show only after it.
        file.close();
        if (!file) throw std::system_error(errno, std::generic_category());
    });
}

void RemoveAbandonedDrafts(const fs::path& folder) {
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored)) {
        const std::string extension = entry.path().extension();
        if (!extension.starts_with(kDraftMark)) continue;
        // ".draft-1234" gives 1234, and so does ".draft-1234-wal". Signal 0 only asks whether the
        // process exists; a refusal for want of permission means that it does, and the file stays.
        // Zero and negative numbers would address process groups.
        const pid_t writer = std::atoi(&extension[kDraftMark.size()]);
        if (writer > 0 && kill(writer, 0) != 0 && errno == ESRCH) fs::remove(entry.path(), ignored);
    }
}

fs::path MoveAside(const fs::path& path) {
    fs::path aside = WithSuffix(path, ".damaged");
    // A rename would replace an earlier damaged file, so the names go on: .damaged, .damaged-2,
    // .damaged-3.
    for (int number = 2; fs::exists(aside); ++number) aside = WithSuffix(path, fmt::format(".damaged-{}", number));
    fs::rename(path, aside);
    return aside;
}

}  // namespace kelvarra
