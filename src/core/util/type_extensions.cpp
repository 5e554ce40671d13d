/*
 * Formats seconds as clock text and sets single margins of a Rect, handing back the same Rect so
 * that calls can be chained.
 */
#include "core/util/type_extensions.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/ui/rect.h"

namespace kelvarra {

std::string TypeExtensions::FloatToFormattedTime(float seconds) {
    const double whole = seconds > 0 ? std::floor(seconds) : 0;
    // Both parts are whole already, so 59.7 cannot round up to 60. Hours stay in the minutes: 3725
    // gives `62:05`.
    return fmt::format("{:02.0f}:{:02.0f}", std::floor(whole / 60), std::fmod(whole, 60));
}

std::string TypeExtensions::FloatToFormattedTimeMS(float seconds) {
    const float milliseconds = seconds > 0 ? std::fmod(seconds * 1000, 1000.f) : 0;
    // Floored for the same reason: 125.5 leaves 500 milliseconds and ends in `:50`.
    return fmt::format("{}:{:02.0f}", FloatToFormattedTime(seconds), std::floor(milliseconds / 10));
}

Rect& TypeExtensions::SetLeft(Rect& rect, float left) {
    rect.margin.left = left;
    return rect;
}

Rect& TypeExtensions::SetRight(Rect& rect, float right) {
    rect.margin.right = right;
    return rect;
}

Rect& TypeExtensions::SetTop(Rect& rect, float top) {
    rect.margin.top = top;
    return rect;
}

Rect& TypeExtensions::SetBottom(Rect& rect, float bottom) {
    rect.margin.bottom = bottom;
    return rect;
}

}  // namespace kelvarra
