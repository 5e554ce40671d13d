#pragma once

#include <optional>
#include <string>

#include "engine/time.h"

namespace kelvarra {

template <class T>
class Setting;

/// Date-times as they are stored: ISO 8601 with an offset, to the second, whatever the locale.
class DateTimeText {
public:
    /// In local time: `2025-03-09T14:05:00+01:00`.
    static std::string Write(DateTime time);
    static std::string Now() { return Write(Time::Calendar()); }
    /// Nothing, which means "never", for an empty or unreadable text.
    static std::optional<DateTime> Read(const std::string& text);
    /// The last claim of a reward kept in `setting`, or nothing if none is. A claim later than now (the clock was put
    /// back, or the save comes from a later date) would hold the reward back for longer than its wait: it becomes now,
    /// and is stored so.
    static std::optional<DateTime> ReadClaim(const Setting<std::string>& setting);
};

}  // namespace kelvarra
