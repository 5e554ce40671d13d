/*
 * Serves preferences from a map in memory and writes back only the keys that changed. `Load` fills
 * the map from the table, `Set` and `Remove` change it and note the key, and `Save` brings the
 * table in line within one transaction. A failed save keeps the noted keys, and the destructor
 * saves one last time.
 */
#include "platform/desktop/sqlite_preferences.h"

#include <charconv>

#include "engine/log.h"
#include "platform/storage/files.h"
#include "platform/storage/save_folder.h"

namespace kelvarra {

namespace {

std::string AsText(const Cell& cell) {
    if (const auto* integer = std::get_if<std::int64_t>(&cell)) return fmt::to_string(*integer);
    if (const auto* real = std::get_if<double>(&cell)) return fmt::to_string(*real);
    if (const auto* text = std::get_if<std::string>(&cell)) return *text;
    // Any other kind of cell reads as empty text.
    return {};
}

}  // namespace

SqlitePreferences::SqlitePreferences(SaveFolder& folder)
    : folder_(folder), database_(folder, "preferences.sqlite", [this](Database& database) { Load(database); }) {}

SqlitePreferences::~SqlitePreferences() {
    Save();
}

void SqlitePreferences::Load(Database& database) {
    // The value column has no type, so SQLite stores integers and texts as they are given.
    database.Run("create table if not exists preferences (key text primary key not null, value) without rowid");
    values_.clear();
    for (Row& row : database.Run("select key, value from preferences")) values_[AsText(row[0])] = std::move(row[1]);
}

int SqlitePreferences::GetInt(std::string_view key, int fallback) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return fallback;
    const std::string text = AsText(found->second);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be used up: 12 is read, while 12a, an empty text and 3000000000, which
    // overflows an int, get the fallback.
    if (error == std::errc() && end == text.data() + text.size()) return value;
    folder_.Report(fmt::format("The saved value of {} is not a whole number, so {} is used.", key, fallback));
    return fallback;
}

std::string SqlitePreferences::GetText(std::string_view key, std::string_view fallback) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::string(fallback) : AsText(found->second);
}

void SqlitePreferences::Set(std::string_view key, Cell value) {
    Cell& stored = values_[std::string(key)];
    // Setting the same value again causes no write.
    if (stored == value) return;
    stored = std::move(value);
    unsaved_.emplace(key);
}

void SqlitePreferences::Remove(std::string_view key) {
    if (values_.erase(std::string(key)) > 0) unsaved_.emplace(key);
}

void SqlitePreferences::Save() {
    if (unsaved_.empty()) return;
    try {
        database_.Transaction([this] {
            for (const std::string& key : unsaved_) {
                // The map is read now, not when the key was noted: a key set twice is written once
                // with its last value, and one that is gone is deleted.
                if (Has(key)) {
                    database_.Run("insert or replace into preferences (key, value) values (?, ?)",
                                  {key, values_.at(key)});
                } else {
                    database_.Run("delete from preferences where key = ?", {key});
                }
            }
        });
        unsaved_.clear();
    } catch (const StorageError& error) {
        folder_.Report(error.what());
    }
}

}  // namespace kelvarra
