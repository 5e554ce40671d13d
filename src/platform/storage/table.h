#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/storage/condition.h"
#include "platform/storage/database.h"
#include "platform/storage/record.h"

namespace kelvarra {

/// The statements of a table that follows a layout. The layout's first column is the row's id.
class RowTable {
public:
    RowTable(Database& database, const RecordLayout& layout) : database_(database), layout_(layout) {}

    /// An existing table keeps its rows and gains the columns and indexes that it lacks.
    void Create();
    void Drop();

    /// Returns the id that the database gave the row.
    int Insert(Row row);
    /// Stores the row under its own id (a new one if that is 0), in place of any row that it clashes with.
    int Replace(Row row);
    void Update(const Row& row);
    void Delete(const std::vector<Cell>& ids);
    void DeleteAll();
    /// In the order of their ids.
    std::vector<Row> Select(const std::string& condition, const std::vector<Cell>& values) const;

private:
    int Write(const char* verb, const Row& row);
    std::string ColumnList() const;

    Database& database_;
    const RecordLayout& layout_;
};

/// The table of the record `R`, which has an int `id` and describes itself to RecordType. Writing several records
/// is one transaction. Updating or deleting a record whose id is not stored changes nothing.
template <class R>
class Table {
public:
    explicit Table(Database& database) : database_(database), rows_(database, type_.Layout()) {}

    void Create() { rows_.Create(); }
    void Drop() { rows_.Drop(); }

    /// The record receives its id.
    void Insert(R& record) { record.id = rows_.Insert(type_.ToRow(record)); }
    void Replace(R& record) { record.id = rows_.Replace(type_.ToRow(record)); }
    void Update(const R& record) { rows_.Update(type_.ToRow(record)); }
    void DeleteAll() { rows_.DeleteAll(); }

    /// The records receive their ids only once all of them are stored.
    void InsertAll(std::span<R> records) {
        std::vector<int> ids;
        database_.Transaction([&] {
            for (const R& record : records) ids.push_back(rows_.Insert(type_.ToRow(record)));
        });
        for (std::size_t i = 0; i < ids.size(); ++i) records[i].id = ids[i];
    }

    void UpdateAll(std::span<const R> records) {
        database_.Transaction([&] {
            for (const R& record : records) Update(record);
        });
    }

    void Delete(std::span<const R> records) {
        std::vector<Cell> ids;
        for (const R& record : records) ids.push_back(ToCell(record.id));
        rows_.Delete(ids);
    }

    std::vector<R> Select(const Condition<R>& condition = {}) const {
        return type_.FromRows(rows_.Select(condition.sql, condition.values));
    }

private:
    const RecordType<R>& type_ = RecordType<R>::Get();
    Database& database_;
    RowTable rows_;
};

}  // namespace kelvarra
