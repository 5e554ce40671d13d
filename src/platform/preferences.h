#pragma once

#include <string>
#include <string_view>

namespace kelvarra {

/// Integers and texts kept under keys. A value that is set can be read at once and is kept from the next `Save` on.
class Preferences {
public:
    virtual ~Preferences() = default;

    virtual bool Has(std::string_view key) const = 0;
    /// A stored text counts if it spells an integer.
    virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
    /// A stored integer reads as its digits.
    virtual std::string GetText(std::string_view key, std::string_view fallback = {}) const = 0;

    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetText(std::string_view key, std::string_view value) = 0;
    virtual void Remove(std::string_view key) = 0;

    /// Stores all changes or none, quickly enough for any frame. It never throws: a failure is reported to the player
    /// and the changes wait for the next save.
    virtual void Save() = 0;
};

}  // namespace kelvarra
