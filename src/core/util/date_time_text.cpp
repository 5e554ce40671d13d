/*
 * Converts between moments and stored text, and corrects stored claims that lie ahead of the
 * clock. Write uses the local offset, and Read subtracts the offset again, so a text names the
 * same moment in whatever zone it is read.
 */
#include "core/util/date_time_text.h"

#include <cstdlib>
#include <ctime>
#include <regex>

#include <fmt/chrono.h>

#include "core/settings/setting.h"

namespace kelvarra {

namespace {

// Well inside what a DateTime can hold, so that adding a cooldown or taking a difference cannot overflow.
constexpr std::chrono::year kFirstYear(1969);
constexpr std::chrono::year kLastYear(2200);

}  // namespace

std::string DateTimeText::Write(DateTime time) {
    const std::tm local = fmt::localtime(std::chrono::system_clock::to_time_t(time));
    // The sign is written separately, so hours and minutes come from the absolute value: -12600
    // seconds give 210 minutes and `-03:30`.
    const long offsetMinutes = std::abs(local.tm_gmtoff) / 60;
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}{}{:02}:{:02}", local, local.tm_gmtoff < 0 ? '-' : '+', offsetMinutes / 60,
                       offsetMinutes % 60);
}

std::optional<DateTime> DateTimeText::Read(const std::string& text) {
    using namespace std::chrono;
    static const std::regex kForm(
        R"((\d{4})-(\d\d)-(\d\d)T([01]\d|2[0-3]):([0-5]\d):([0-5]\d)(?:\.\d{1,9})?(?:Z|([+-])([01]\d):([0-5]\d)))");
    std::smatch parts;
    if (!std::regex_match(text, parts, kForm)) return std::nullopt;
    // Groups that took no part count as 0, which makes `Z` an offset of zero.
    const auto number = [&](int part) { return parts[part].matched ? std::stoi(parts[part]) : 0; };

    const year_month_day date = year(number(1)) / number(2) / number(3);
    // The pattern lets through dates such as 2025-02-30; ok() rejects them.
    if (!date.ok() || date.year() < kFirstYear || date.year() > kLastYear) return std::nullopt;
    // `14:05+01:00` becomes 13:05 UTC.
    const minutes offset = (hours(number(8)) + minutes(number(9))) * (parts[7] == "-" ? -1 : 1);
    return sys_days(date) + hours(number(4)) + minutes(number(5)) + seconds(number(6)) - offset;
}

std::optional<DateTime> DateTimeText::ReadClaim(const Setting<std::string>& setting) {
    const std::optional<DateTime> claim = Read(setting);
    if (!claim) return std::nullopt;
    // The text holds whole seconds, so the moment returned equals the one stored.
    const DateTime now = floor<std::chrono::seconds>(Time::Calendar());
    if (*claim <= now) return claim;
    setting = Write(now);
    return now;
}

}  // namespace kelvarra
