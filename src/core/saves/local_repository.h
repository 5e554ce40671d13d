#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/saves/progress.h"
#include "platform/storage/files.h"
#include "platform/storage/table.h"

namespace kelvarra {

/// What a store of the records `M` offers.
template <class Repository, class M>
concept IRepository = requires(Repository& repository, M row, std::vector<M> rows) {
    repository.Insert(row);
    repository.InsertAll(rows);
    repository.Delete(row);
    repository.template DeleteAll<M>();
    repository.Update(row);
    repository.UpdateAll(rows);
    repository.SearchFor(Condition<M>());
    repository.template GetAll<M>();
    repository.template GetByKey<M>("");
};

namespace SQLExtensions {

/// Deletes the rows by their ids, in one statement.
template <class M>
void DeleteRange(Database& connection, const std::vector<M>& rows) {
    Table<M>(connection).Delete(rows);
}

}  // namespace SQLExtensions

/// The player's progress, in one database with a table for each kind of record. Rows are handed out as copies, in the
/// order they were stored. A write of several rows is one transaction. Failures are thrown as StorageError, but for a
/// write that the disk refuses: the player is told, the stored rows stay as they were, and the game goes on with what
/// it holds, so that no screen is left half done.
class LocalRepository {
public:
    LocalRepository();

    /// Opens the database on first use.
    static LocalRepository& Instance();
    static void Load() { Instance(); }

    /// The row receives its id.
    template <class M>
    void Insert(M& row) {
        Store([&] { TableOf<M>().Insert(row); });
    }
    template <class M>
    void InsertAll(std::vector<M>& rows) {
        Store([&] { TableOf<M>().InsertAll(rows); });
    }

    /// Like `Delete`, it changes nothing if the row's id is not stored.
    template <class M>
    void Update(const M& row) {
        Store([&] { TableOf<M>().Update(row); });
    }
    template <class M>
    void UpdateAll(const std::vector<M>& rows) {
        Store([&] { TableOf<M>().UpdateAll(rows); });
    }

    /// Inserts a row without a key; one with a key takes the place of any that it clashes with.
    template <class M>
    void Upsert(M& row) {
        row.GetKey().empty() ? Insert(row) : Store([&] { TableOf<M>().Replace(row); });
    }
    /// Inserts the rows without a key, then updates the others.
    template <class M>
    void UpsertAll(std::vector<M>& rows) {
        std::vector<M> keyed;
        // Nothing is stored when the disk refuses it, which the player is told of.
        [[maybe_unused]] const bool stored = Transaction([&] {
            for (M& row : rows) row.GetKey().empty() ? Insert(row) : keyed.push_back(row);
            UpdateAll(keyed);
        });
    }

    template <class M>
    void Delete(const M& row) {
        Store([&] { TableOf<M>().Delete({&row, 1}); });
    }
    template <class M>
    void DeleteRange(const std::vector<M>& rows) {
        Store([&] { SQLExtensions::DeleteRange(database_, rows); });
    }
    template <class M>
    void DeleteAll() {
        Store([&] { TableOf<M>().DeleteAll(); });
    }

    template <class M>
    std::vector<M> GetAll() {
        return TableOf<M>().Select();
    }
    /// `SearchFor(Where(&LevelProgress::levelKey) == key && Where(&LevelProgress::hardmode) == true)`
    template <class M>
    std::vector<M> SearchFor(const Condition<M>& predicate) {
        return TableOf<M>().Select(predicate);
    }
    template <class M>
    std::optional<M> First(const Condition<M>& predicate) {
        const std::vector<M> rows = SearchFor(predicate);
        return rows.empty() ? std::nullopt : std::optional(rows.front());
    }
    template <class M>
    std::optional<M> GetByKey(const std::string& key) {
        const std::vector<M> rows = GetAll<M>();
        const auto found = std::ranges::find(rows, key, &M::GetKey);
        return found == rows.end() ? std::nullopt : std::optional(*found);
    }

    template <class M>
    void CreateTable() {
        TableOf<M>().Create();
    }
    template <class M>
    void DropTable() {
        TableOf<M>().Drop();
    }

    /// Stores all that `work` writes, or none of it: false when the disk refused it. Throws anything else that stopped
    /// it.
    [[nodiscard]] bool Transaction(const std::function<void()>& work);

private:
    template <class Write>
    void Store(const Write& write) {
        try {
            write();
        } catch (const RefusedWrite&) {
            if (transactions_ > 0) throw;
        }
    }

    template <class M>
    Table<M> TableOf() {
        return Table<M>(database_);
    }

    Database database_;
    int transactions_ = 0;
};

}  // namespace kelvarra
