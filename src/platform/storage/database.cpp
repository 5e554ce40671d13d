/*
 * Keeps one SQLite save open, with a last-good copy beside it, and runs cached statements and
 * transactions on it. The constructor tries the save, then the copy, then a new file. An attempt
 * that blames the content closes the connection and returns the reason, so that files can be moved
 * before the next one; other trouble is thrown and ends the search. Run sorts SQLite's errors into
 * the same two kinds, which TryOpen relies on during set-up.
 */
#include "platform/storage/database.h"

#include <optional>

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include "engine/log.h"
#include "platform/storage/files.h"
#include "platform/storage/save_folder.h"

namespace kelvarra {

namespace fs = std::filesystem;

namespace {

constexpr int kBusyMilliseconds = 2000;
constexpr std::uintmax_t kSmallestPage = 512;
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

// A commit is one write to the log, without waiting for the disk. Folding the log into the file does wait, so the
// pages are small and the limit is high: in practice that happens only when the file is opened or closed.
constexpr const char* kNewFile = "pragma page_size = 1024; pragma user_version = 1";
// With 1024-byte pages, 32768 pages let the log reach 32 MiB before a commit has to fold it.
constexpr const char* kQuickCommits =
    "pragma journal_mode = wal; pragma synchronous = normal; pragma wal_autocheckpoint = 32768";
// The first write to an empty log waits for the disk too, so it is made at start-up.
constexpr const char* kStartLog = "pragma wal_checkpoint(truncate); pragma user_version = 1";

/// A statement failed because of what it asked or what the file holds, not because of the disk or another process.
class ContentError : public StorageError {
public:
    using StorageError::StorageError;
};

// Decides whether a file is given up or left alone. Other codes, such as SQLITE_BUSY, can come
// from passing trouble; listing one here would make TryOpen give up a sound save.
bool IsAboutContent(const SQLite::Exception& error) {
    const int code = error.getErrorCode();
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR || code == SQLITE_CONSTRAINT ||
           code == SQLITE_MISMATCH || code == SQLITE_CANTOPEN;
}

/// Whether the last statement failed for want of room on the disk. SQLite says so itself only of some writes.
bool LacksRoom(SQLite::Database& connection) {
    sqlite3* handle = connection.getHandle();
    return sqlite3_errcode(handle) == SQLITE_FULL ||
           IsDiskFull(std::error_code(sqlite3_system_errno(handle), std::generic_category()));
}

/// SQLite would take an emptied file for a new one, and pads a cut-off last page with zeroes.
std::optional<std::string> IsCutShort(const fs::path& path) {
    if (!fs::is_regular_file(path)) return "it is missing";
    const auto size = fs::file_size(path);
    // 1000 bytes leave 488 over after one 512-byte block, so that file counts as cut short. Beside
    // a log an odd size is let through, because the log may still hold the whole page.
    if (size < kSmallestPage || (size % kSmallestPage != 0 && !fs::exists(WithSuffix(path, "-wal")))) {
        return "it is cut short";
    }
    return std::nullopt;
}

std::string Quoted(const std::string& name) {
    std::string quoted = "\"";
    for (const char letter : name) quoted.append(letter == '"' ? 2 : 1, letter);
    return quoted + '"';
}

// SQLite keeps text in a number column when it cannot convert it, such as 'abc'.
// RecordType::FromRow would skip such a cell and silently give the default. Nulls pass.
std::optional<std::string> HoldsTextAsNumber(SQLite::Database& connection) {
    SQLite::Statement columns(connection,
                              "select t.name, c.name from sqlite_master t, pragma_table_info(t.name) c "
                              "where t.type = 'table' and lower(c.type) in ('integer', 'float')");
    while (columns.executeStep()) {
        SQLite::Statement misfits(connection, fmt::format("select 1 from {} where typeof({}) in ('text', 'blob')",
                                                          Quoted(columns.getColumn(0)), Quoted(columns.getColumn(1))));
        if (misfits.executeStep()) {
            return fmt::format("{}.{} holds text where a number belongs", columns.getColumn(0).getString(),
                               columns.getColumn(1).getString());
        }
    }
    return std::nullopt;
}

/// What is wrong with what the file holds, if anything.
std::optional<std::string> ProblemWith(SQLite::Database& connection) {
    if (connection.execAndGet("pragma integrity_check(1)").getString() != "ok") return "it is damaged inside";
    return HoldsTextAsNumber(connection);
}

// SQLite's switch is the reverse of `fold`: 1 turns the checkpoint on closing off.
void FoldLogOnClose(SQLite::Database& connection, bool fold) {
    sqlite3_db_config(connection.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, fold ? 0 : 1, nullptr);
}

void CopyInto(const fs::path& path, const fs::path& original) {
    ReplaceFile(path, [&](const fs::path& draft) {
        fs::copy_file(original, draft);
        // The copy takes over the original's permissions, and a read-only packaged file would give
        // a save that cannot be written.
        fs::permissions(draft, fs::perms::owner_write, fs::perm_options::add);
    });
}

void Bind(SQLite::Statement& statement, int index, const Cell& cell) {
    if (const auto* integer = std::get_if<std::int64_t>(&cell)) return statement.bind(index, *integer);
    if (const auto* real = std::get_if<double>(&cell)) return statement.bind(index, *real);
    if (const auto* text = std::get_if<std::string>(&cell)) return statement.bind(index, *text);
    statement.bind(index);
}

Cell Read(const SQLite::Column& column) {
    if (column.isInteger()) return std::int64_t{column.getInt64()};
    if (column.isFloat()) return column.getDouble();
    if (column.isNull()) return {};
    return column.getString();
}

}  // namespace

Database::Database(SaveFolder& folder, std::string_view name, const SetUp& setUp, const fs::path& packaged)
    : folder_(folder), path_(folder.File(name)), copyPath_(WithSuffix(path_, ".last-good")) {
    // Asked before the attempts below create or move files. On a first start a missing save is
    // normal and gives no notice.
    const bool isFirstStart = !fs::exists(path_) && !fs::exists(copyPath_);
    const std::optional<std::string> problem = TryOpen(setUp);
    if (!problem) {
        // The copy is renewed only when the save itself opened well. After a restore, the old copy
        // stays until a later start succeeds.
        KeepCopy();
        return;
    }
    if (TryRestore(setUp)) {
        folder_.Report(
            fmt::format("Your save ({}) could not be read: {}. The copy from your last start is back in its place.",
                        name, *problem));
        return;
    }
    Create(packaged);
    if (TryOpen(setUp)) throw StorageError(fmt::format("Cannot create the save file {}", path_.string()));
    if (!isFirstStart) {
        folder_.Report(fmt::format("Your save ({}) could not be read: {}. It was set aside and a new one was started.",
                                   name, *problem));
    }
}

// Defined here because deleting through unique_ptr needs the whole SQLite classes. The statements
// are declared after the connection, so they go first.
Database::~Database() = default;

// An empty result means that the file is ready. A returned reason lets the caller move the file; a
// lock or a full disk is thrown instead, so that a sound file stays in place.
std::optional<std::string> Database::TryOpen(const SetUp& setUp) {
    std::optional<std::string> problem = IsCutShort(path_);
    if (problem) return problem;
    try {
        connection_ = std::make_unique<SQLite::Database>(path_.string(), SQLite::OPEN_READWRITE, kBusyMilliseconds);
        FoldLogOnClose(*connection_, false);  // A damaged file is left exactly as it was found.
        problem = ProblemWith(*connection_);
        if (!problem) {
            connection_->exec(kQuickCommits);
            // The set-up calls back into Run, so connection_ must be set by now. The transaction
            // undoes half-made tables if it throws.
            Transaction([&] { setUp(*this); });
            connection_->exec(kStartLog);
            FoldLogOnClose(*connection_, true);
            return std::nullopt;
        }
    } catch (const ContentError& error) {
        problem = fmt::format("its tables are not the game's ({})", error.what());
    } catch (const StorageError& error) {
        if (connection_ && LacksRoom(*connection_)) throw DiskFull(error.what());
        throw;
    } catch (const SQLite::Exception& error) {
        // The file may well be sound, so it is left alone whatever SQLite made of it.
        if (connection_ && LacksRoom(*connection_)) {
            throw DiskFull(fmt::format("Cannot open {}: {}", path_.string(), error.what()));
        }
        if (!IsAboutContent(error)) throw StorageError(fmt::format("Cannot open {}: {}", path_.string(), error.what()));
        problem = error.getErrorCode() == SQLITE_NOTADB ? "it is not a database" : "it is damaged inside";
    }
    Log::Warning("{}: {}", path_.string(), *problem);
    Close();
    return problem;
}

// The statements go first, as SQLite does not fully close a connection that still has some.
void Database::Close() {
    statements_.clear();
    connection_.reset();
}

// The unreadable file is moved even when there is no copy, so that Create finds the name free.
// True means that the copy is open and in use.
bool Database::TryRestore(const SetUp& setUp) {
    SetAside();
    if (!fs::exists(copyPath_)) return false;
    CopyInto(path_, copyPath_);
    if (!TryOpen(setUp)) return true;
    SetAside();
    return false;
}

void Database::SetAside() {
    const bool exists = fs::exists(path_);
    const fs::path aside = exists ? MoveAside(path_) : fs::path();
    // A log left behind would be replayed into the file that takes this one's place.
    for (const char* suffix : kCompanionSuffixes) {
        const fs::path companion = WithSuffix(path_, suffix);
        if (!fs::exists(companion)) continue;
        // The log follows the file's new name, so that SQLite still pairs them: x.damaged with
        // x.damaged-wal. Without a main file the log moves alone, to x-wal.damaged.
        exists ? fs::rename(companion, WithSuffix(aside, suffix)) : void(MoveAside(companion));
    }
}

void Database::Create(const fs::path& packaged) {
    if (fs::is_regular_file(packaged) && !fs::is_empty(packaged)) return CopyInto(path_, packaged);
    ReplaceFile(path_, [](const fs::path& draft) {
        SQLite::Database blank(draft.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        try {
            // ReplaceFile flushes the finished draft, so SQLite need not wait for the disk here.
            blank.exec("pragma synchronous = off");
            // The page size has to be set before the first page is written and before the switch
            // to the log, which fixes it.
            blank.exec(kNewFile);
            blank.exec("pragma journal_mode = wal");
        } catch (const SQLite::Exception& error) {
            // ReplaceFile knows a full disk only by a std::system_error; SQLite's own exception
            // would come out as a plain StorageError.
            if (LacksRoom(blank)) throw std::system_error(std::make_error_code(std::errc::no_space_on_device));
            throw;
        }
    });
}

void Database::KeepCopy() {
    try {
        // This includes commits that are still in the log, which a plain copy of the file would
        // miss. It cannot run inside a transaction.
        ReplaceFile(copyPath_, [this](const fs::path& draft) { Run("vacuum into ?", {draft.string()}); });
    } catch (const StorageError& error) {
        Log::Warning("{}", error.what());
    }
}

SQLite::Statement& Database::Prepared(const std::string& sql) {
    auto& statement = statements_[sql];
    if (!statement) statement = std::make_unique<SQLite::Statement>(*connection_, sql);
    // A reset keeps the earlier bindings, so callers of Run must give a value for each question
    // mark.
    statement->tryReset();
    return *statement;
}

std::vector<Row> Database::Run(const std::string& sql, const std::vector<Cell>& values) {
    try {
        SQLite::Statement& statement = Prepared(sql);
        for (int index = 0; const Cell& value : values) Bind(statement, ++index, value);
        std::vector<Row> rows;
        while (statement.executeStep()) {
            Row& row = rows.emplace_back();
            for (int i = 0; i < statement.getColumnCount(); ++i) row.push_back(Read(statement.getColumn(i)));
        }
        return rows;
    } catch (const SQLite::Exception& error) {
        statements_.erase(sql);
        if (IsAboutContent(error)) throw ContentError(fmt::format("{}: {}", path_.filename().string(), error.what()));
        const std::string notice =
            fmt::format("The game could not be saved ({}). Your last save is safe.", error.what());
        folder_.Report(notice);
        throw RefusedWrite(notice);
    }
}

void Database::Transaction(const std::function<void()>& work) {
    const auto isInTransaction = [this] { return sqlite3_get_autocommit(connection_->getHandle()) == 0; };
    const bool isNested = isInTransaction();
    // An immediate start takes the write lock now, so another writer is waited for here and not
    // half-way through the work. Nested savepoints share a name; SQLite picks the newest.
    Run(isNested ? "savepoint work" : "begin immediate");
    try {
        work();
        // A failed commit is handled below too. Rolling back to a savepoint leaves it open, hence
        // the release, and tryExec does not throw, so the first error reaches the caller.
        Run(isNested ? "release work" : "commit");
    } catch (...) {
        // After some errors, a full disk among them, SQLite has rolled back by itself.
        if (isInTransaction()) connection_->tryExec(isNested ? "rollback to work; release work" : "rollback");
        throw;
    }
}

}  // namespace kelvarra
