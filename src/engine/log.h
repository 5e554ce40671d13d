/*
 * Formats messages by level and passes the finished text to `Write`, with format strings checked
 * against their arguments at compile time.
 */
#pragma once

#include <string_view>
#include <utility>

#include <fmt/format.h>

namespace kelvarra {

/// The log, on standard error. Debug notes are written only while `verbose` is set.
class Log {
public:
    static inline bool verbose = false;

    template <class... Args>
    static void Debug(fmt::format_string<Args...> format, Args&&... args) {
        // Tested before formatting, so silent notes cost none, though the caller still evaluates
        // the arguments.
        if (verbose) Write("debug", fmt::format(format, std::forward<Args>(args)...));
    }

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write("info", fmt::format(format, std::forward<Args>(args)...));
    }

    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write("warning", fmt::format(format, std::forward<Args>(args)...));
    }

    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write("error", fmt::format(format, std::forward<Args>(args)...));
    }

private:
    // Takes finished text, so braces inside a message are not read as placeholders again.
    static void Write(std::string_view level, std::string_view message);
};

}  // namespace kelvarra
