#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string_view>
#include <system_error>

namespace kelvarra {

/// Something could not be stored or read back. The message is fit to show the player.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The disk refused a write, and the player has been told.
class RefusedWrite : public StorageError {
public:
    using StorageError::StorageError;
};

/// The disk had no room for what had to be stored.
class DiskFull : public StorageError {
public:
    using StorageError::StorageError;
};

/// Whether an error of the system means that the disk, or the player's share of it, is full.
bool IsDiskFull(const std::error_code& error);

/// `path` with `suffix` added to its whole name.
std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix);

/// Creates a folder when it is missing, and returns what keeps it from being written, if anything.
std::error_code PrepareFolder(const std::filesystem::path& path);

/// Has `fill` write a file beside `path`, then puts that file in its place in one step, so that a crash or a full disk
/// leaves the old file whole. Throws StorageError, or DiskFull when `fill` throws a std::system_error that says so.
void ReplaceFile(const std::filesystem::path& path, const std::function<void(const std::filesystem::path&)>& fill);
void ReplaceFile(const std::filesystem::path& path, std::string_view content);

/// Removes the half-written files that `ReplaceFile` left in a folder when its process was killed.
void RemoveAbandonedDrafts(const std::filesystem::path& folder);

/// Renames a damaged file to a name that is not taken, and returns that name.
std::filesystem::path MoveAside(const std::filesystem::path& path);

}  // namespace kelvarra
