#pragma once

#include <string>

namespace kelvarra {

/// The base of every stored record.
struct LocalModel {
    /// 0 until the record is inserted.
    int id = 0;

    virtual ~LocalModel() = default;

    /// Unless a record has a key of its own, its id.
    virtual std::string GetKey() const { return std::to_string(id); }
    /// The base throws std::invalid_argument for a text that is not an integer.
    virtual void SetKey(const std::string& value);
};

/// A record with a `key` column.
struct KeyedModel : LocalModel {
    std::string key;

    std::string GetKey() const override { return key; }
    void SetKey(const std::string& value) override { key = value; }
};

}  // namespace kelvarra
