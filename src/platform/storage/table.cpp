/*
 * Builds the SQLite statements for one table out of its layout and runs them on the shared
 * database. Table and column names are written into the statement's text, while values are bound
 * to question marks. A row has one cell for each layout column, in the layout's order and with the
 * id first; both writing and reading lean on that order. Create has to run before the rest, as
 * they expect the table and its columns to be there.
 */
#include "platform/storage/table.h"

#include <fmt/format.h>

namespace kelvarra {

namespace {

const char* SqlType(RecordLayout::Type type) {
    using enum RecordLayout::Type;
    // SQLite does not enforce the 140: longer text is stored whole.
    return type == Text ? "varchar(140)" : type == Real ? "float" : "integer";
}

std::string Definition(const RecordLayout::Column& column) {
    return fmt::format(R"("{}" {})", column.name, SqlType(column.type));
}

std::string Placeholders(std::size_t count) {
    // A count of 3 gives "?,?,?", and 0 gives an empty string.
    return fmt::format("{}", fmt::join(std::vector(count, '?'), ","));
}

}  // namespace

void RowTable::Create() {
    std::string definitions = "id integer primary key autoincrement not null";
    // The id's definition is fixed above, so the layout's first column is skipped here. The layout
    // must have at least that one column.
    for (const auto& column : std::span(layout_.columns).subspan(1)) definitions += ", " + Definition(column);
    database_.Run(fmt::format(R"(create table if not exists "{}" ({}))", layout_.name, definitions));

    for (const auto& column : layout_.columns) {
        // A table that existed before is left as it was by the statement above, so its columns are
        // checked one by one. In a new table they are all found and nothing is altered.
        if (database_.Run("select 1 from pragma_table_info(?) where name = ?", {layout_.name, column.name}).empty()) {
            const bool isId = &column == &layout_.columns.front();
            // SQLite refuses to add a primary key, which marks a table without ids as not one of ours.
            database_.Run(fmt::format(R"(alter table "{}" add {}{})", layout_.name, Definition(column),
                                      isId ? " primary key" : ""));
        }
        if (column.unique) {
            // A unique column "name" in a table "fish" gets the index "fish_name". A column just
            // added holds null in the old rows, which SQLite does not count as duplicates.
            database_.Run(fmt::format(R"(create unique index if not exists "{0}_{1}" on "{0}" ("{1}"))", layout_.name,
                                      column.name));
        }
    }
}

void RowTable::Drop() {
    database_.Run(fmt::format(R"(drop table if exists "{}")", layout_.name));
}

int RowTable::Insert(Row row) {
    // The row is the method's own copy, so the caller's id stays as it was.
    row.front() = {};
    return Write("insert", row);
}

int RowTable::Replace(Row row) {
    // Id 0 stands for a record not stored yet; kept as it is, such records would replace one
    // another under id 0.
    if (row.front() == ToCell(0)) row.front() = {};
    return Write("insert or replace", row);
}

int RowTable::Write(const char* verb, const Row& row) {
    const auto ids = database_.Run(fmt::format(R"({} into "{}" ({}) values ({}) returning id)", verb, layout_.name,
                                               ColumnList(), Placeholders(row.size())),
                                   row);
    // The statement returns one row with one cell, the id. With no row, at() throws instead of
    // giving a false id.
    return static_cast<int>(std::get<std::int64_t>(ids.at(0).at(0)));
}

void RowTable::Update(const Row& row) {
    // The first question mark has number 1, so ?1 uses the row's id again to find the row, and the
    // id is set to itself.
    database_.Run(fmt::format(R"(update "{}" set ({}) = ({}) where id = ?1)", layout_.name, ColumnList(),
                              Placeholders(row.size())),
                  row);
}

void RowTable::Delete(const std::vector<Cell>& ids) {
    database_.Run(fmt::format("delete from {0} where {1} in ({2})", layout_.name, "id", Placeholders(ids.size())), ids);
}

void RowTable::DeleteAll() {
    database_.Run(fmt::format(R"(delete from "{}")", layout_.name));
}

std::vector<Row> RowTable::Select(const std::string& condition, const std::vector<Cell>& values) const {
    // The condition becomes part of the statement, so it must be a complete expression even when
    // all rows are wanted. The values fill its question marks.
    return database_.Run(
        fmt::format(R"(select {} from "{}" where {} order by id)", ColumnList(), layout_.name, condition), values);
}

std::string RowTable::ColumnList() const {
    std::string list;
    for (const auto& column : layout_.columns) list += fmt::format(R"({}"{}")", list.empty() ? "" : ",", column.name);
    return list;
}

}  // namespace kelvarra
