/*
 * Turns rows into JSON and back, guided by a record's layout. Cells are matched to columns by
 * position and to JSON members by name, so a row read here has one cell for each column, in layout
 * order, as RecordType::FromRow expects.
 */
#include "platform/storage/record_json.h"

#include <fmt/format.h>

#include "platform/storage/files.h"
#include "platform/storage/json.h"

namespace kelvarra {

namespace {

using enum RecordLayout::Type;

Json Parse(const RecordLayout& layout, std::string_view text) {
    // Without exceptions, bad or empty text gives a discarded value, which is tested next.
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) throw StorageError(fmt::format("The {} data is missing or unreadable", layout.name));
    return json;
}

// The cell must hold the alternative that the column type calls for, or std::get throws;
// RecordType::ToRow sees to that.
Json ToJson(const Cell& cell, RecordLayout::Type type) {
    switch (type) {
        case Integer: return std::get<std::int64_t>(cell);
        case Flag: return std::get<std::int64_t>(cell) != 0;
        case Real: return std::get<double>(cell);
        case Text: return std::get<std::string>(cell);
    }
    return nullptr;
}

Cell ReadCell(const RecordLayout& layout, const RecordLayout::Column& column, const Json& value) {
    if (value.is_null()) return {};
    // Read as a double so that a huge number cannot wrap round: 3000000000 arrives whole, and
    // RecordType then clamps it to 2147483647. A value written as 5.0 is not an integer and is
    // refused.
    if (column.type == Integer && value.is_number_integer()) return value.get<double>();
    if (column.type == Flag && value.is_boolean()) return std::int64_t{value.get<bool>()};
    if (column.type == Real && value.is_number()) return value.get<double>();
    if (column.type == Text && value.is_string()) return value.get<std::string>();
    throw StorageError(
        fmt::format("{}.{} cannot hold the {} given for it", layout.name, column.name, value.type_name()));
}

Row ToRow(const RecordLayout& layout, const Json& object) {
    if (!object.is_object()) throw StorageError(fmt::format("The {} data is not a record", layout.name));
    Row row;
    // An absent member becomes null and so an empty cell, which keeps the later cells in step with
    // their columns.
    for (const auto& column : layout.columns)
        row.push_back(ReadCell(layout, column, object.value(column.name, Json())));
    return row;
}

}  // namespace

std::string RecordJson::WriteRow(const RecordLayout& layout, const Row& row) {
    Json object = Json::object();
    for (std::size_t i = 0; i < row.size(); ++i)
        object[layout.columns[i].name] = ToJson(row[i], layout.columns[i].type);
    return ToText(object);
}

Row RecordJson::ReadRow(const RecordLayout& layout, std::string_view text) {
    return ToRow(layout, Parse(layout, text));
}

std::vector<Row> RecordJson::ReadRows(const RecordLayout& layout, std::string_view text) {
    const Json array = Parse(layout, text);
    if (!array.is_array()) throw StorageError(fmt::format("The {} data is not a list", layout.name));
    std::vector<Row> rows;
    // One bad element makes the whole list fail.
    for (const Json& object : array) rows.push_back(ToRow(layout, object));
    return rows;
}

}  // namespace kelvarra
