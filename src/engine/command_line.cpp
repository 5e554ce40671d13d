/*
 * Walks the arguments once, setting flags and calling option handlers in the order written, and
 * reads screen sizes. Unusable input ends in a UsageError, but handlers called before it are not
 * undone.
 */
#include "engine/command_line.h"

#include <fmt/format.h>

namespace kelvarra {

std::vector<std::string> CommandLine::Parse(int argc, char** argv) const {
    std::vector<std::string> others;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (flags_.contains(argument)) {
            *flags_.at(argument) = true;
        } else if (options_.contains(argument)) {
            // The value is taken as it stands, so one that starts with a dash is not mistaken for
            // an option.
            if (++i == argc) throw UsageError(argument + " needs a value");
            options_.at(argument)(argv[i]);
        } else if (argument.size() > 1 && argument.starts_with('-')) {
            throw UsageError("unknown option " + argument);
        } else {
            // A lone `-` lands here too.
            others.push_back(argument);
        }
    }
    return others;
}

glm::ivec2 ParseScreenSize(std::string_view text) {
    constexpr int kSmallest = 160;
    constexpr int kLargest = 8192;
    const size_t cross = text.find('x');
    if (cross != text.npos) {
        const glm::ivec2 size(ParseArgument<int>(text.substr(0, cross)), ParseArgument<int>(text.substr(cross + 1)));
        // Both limits are inclusive: 160x8192 passes, 159x8192 does not.
        if (std::min(size.x, size.y) >= kSmallest && std::max(size.x, size.y) <= kLargest) return size;
    }
    throw UsageError(fmt::format("expected WIDTHxHEIGHT between {} and {}, found \"{}\"", kSmallest, kLargest, text));
}

}  // namespace kelvarra
