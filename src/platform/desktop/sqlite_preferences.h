/*
 * Declares preferences whose getters do not touch the database: the setters and `Remove` work on
 * `values_`, and the keys in `unsaved_` tell `Save` what to write.
 */
#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/preferences.h"
#include "platform/storage/database.h"

namespace kelvarra {

/// Preferences in `preferences.sqlite`, read once and then served from memory.
class SqlitePreferences final : public Preferences {
public:
    explicit SqlitePreferences(SaveFolder& folder);
    ~SqlitePreferences() override;

    bool Has(std::string_view key) const override { return values_.contains(key); }
    int GetInt(std::string_view key, int fallback) const override;
    std::string GetText(std::string_view key, std::string_view fallback) const override;
    void SetInt(std::string_view key, int value) override { Set(key, ToCell(value)); }
    void SetText(std::string_view key, std::string_view value) override { Set(key, ToCell(value)); }
    void Remove(std::string_view key) override;
    void Save() override;

private:
    void Load(Database& database);
    void Set(std::string_view key, Cell value);

    SaveFolder& folder_;
    // `std::less<>` lets a `string_view` be looked up without making a string.
    std::map<std::string, Cell, std::less<>> values_;
    std::set<std::string> unsaved_;
    // Declared last because its constructor is handed the callback that fills `values_`, which has
    // to exist by then.
    Database database_;
};

}  // namespace kelvarra
