#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/record.h"

namespace SQLite {
class Database;
class Statement;
}  // namespace SQLite

namespace kelvarra {

class SaveFolder;

/// A database file in the save folder that loses nothing.
///
/// What is committed survives the process being killed, and a commit does not wait for the disk. A file that cannot
/// be read is moved aside and the copy kept from the last good start takes its place. That, and a write that the disk
/// refuses, is reported to the folder. Every failure is thrown as a StorageError; a file that cannot be opened or made
/// for want of room on the disk is left as it was, and DiskFull thrown.
class Database {
public:
    using SetUp = std::function<void(Database&)>;

    /// `setUp` creates what is missing; a file whose tables it cannot work with counts as unreadable.
    /// A new file starts as a copy of `packaged` when that exists.
    Database(SaveFolder& folder, std::string_view name, const SetUp& setUp, const std::filesystem::path& packaged = {});
    ~Database();

    /// Runs one statement with `values` bound to its question marks, and returns the rows that it yields.
    std::vector<Row> Run(const std::string& sql, const std::vector<Cell>& values = {});

    /// Stores all that `work` writes, or nothing if it throws. May be nested.
    void Transaction(const std::function<void()>& work);

private:
    /// What keeps the file from being used, if anything.
    std::optional<std::string> TryOpen(const SetUp& setUp);
    void Close();
    void Create(const std::filesystem::path& packaged);
    bool TryRestore(const SetUp& setUp);
    void SetAside();
    void KeepCopy();
    SQLite::Statement& Prepared(const std::string& sql);

    SaveFolder& folder_;
    std::filesystem::path path_;
    std::filesystem::path copyPath_;
    std::unique_ptr<SQLite::Database> connection_;
    std::map<std::string, std::unique_ptr<SQLite::Statement>> statements_;
};

}  // namespace kelvarra
