#pragma once

#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace kelvarra {

/// The program was asked for something that makes no sense; it exits with 2.
struct UsageError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Reads `--flag` and `--option VALUE` arguments.
class CommandLine {
public:
    void Flag(const std::string& name, bool& isGiven) { flags_[name] = &isGiven; }
    void Option(const std::string& name, std::function<void(const std::string&)> take) { options_[name] = take; }

    /// Returns the arguments that are not options. Throws UsageError.
    std::vector<std::string> Parse(int argc, char** argv) const;

private:
    std::map<std::string, bool*> flags_;
    std::map<std::string, std::function<void(const std::string&)>> options_;
};

template <class Number>
Number ParseArgument(std::string_view text) {
    const std::string_view digits = text.substr(text.starts_with('+') ? 1 : 0);
    Number number{};
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(number)) {
        throw UsageError("expected a number, found \"" + std::string(text) + '"');
    }
    return number;
}

/// Reads `1280x720`.
glm::ivec2 ParseScreenSize(std::string_view text);

}  // namespace kelvarra
