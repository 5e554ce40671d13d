#pragma once

#include <optional>
#include <string>

#include "engine/time.h"

namespace kelvarra {

/// Date-times as they are stored: ISO 8601 with an offset, to the second, whatever the locale.
class DateTimeText {
public:
    /// In local time: `2025-03-09T14:05:00+01:00`.
    static std::string Write(DateTime time);
    static std::string Now() { return Write(Time::Calendar()); }
    /// Nothing, which means "never", for an empty or unreadable text.
    static std::optional<DateTime> Read(const std::string& text);
};

}  // namespace kelvarra
