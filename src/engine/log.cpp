#include "engine/log.h"

#include <cstdio>

namespace kelvarra {

void Log::Write(std::string_view level, std::string_view message) {
    // Not fmt::print, which throws when the stream is closed or full: logging must never be what fails.
    std::fputs(fmt::format("{}: {}\n", level, message).c_str(), stderr);
}

}  // namespace kelvarra
