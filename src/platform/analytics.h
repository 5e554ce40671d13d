#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace kelvarra {

/// A named text or number that goes with an analytics event.
struct AnalyticsParameter {
    AnalyticsParameter(std::string_view name, std::string_view text) : name(name), value(std::string(text)) {}
    AnalyticsParameter(std::string_view name, std::integral auto number)
        : name(name), value(static_cast<std::int64_t>(number)) {}
    AnalyticsParameter(std::string_view name, std::floating_point auto number) : name(name), value(double{number}) {}

    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};

/// Where the game's analytics go. No call ever throws.
class Analytics {
public:
    virtual ~Analytics() = default;

    /// `done` is called once, possibly on another thread, with what went wrong or with an empty text when ready.
    virtual void Start(std::function<void(std::string_view problem)> done) = 0;
    virtual void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

}  // namespace kelvarra
