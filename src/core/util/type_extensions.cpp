#include "core/util/type_extensions.h"

#include <cmath>

#include <fmt/format.h>

namespace kelvarra {

std::string TypeExtensions::FloatToFormattedTime(float seconds) {
    const double whole = seconds > 0 ? std::floor(seconds) : 0;
    return fmt::format("{:02.0f}:{:02.0f}", std::floor(whole / 60), std::fmod(whole, 60));
}

std::string TypeExtensions::FloatToFormattedTimeMS(float seconds) {
    const float milliseconds = seconds > 0 ? std::fmod(seconds * 1000, 1000.f) : 0;
    return fmt::format("{}:{:02.0f}", FloatToFormattedTime(seconds), std::floor(milliseconds / 10));
}

}  // namespace kelvarra
