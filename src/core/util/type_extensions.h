#pragma once

#include <string>

namespace kelvarra {

class Rect;

/// The interface's time texts, in which a negative time reads as zero, and the insets of its rectangles.
class TypeExtensions {
public:
    /// Minutes and seconds, rounded down: `02:05`.
    static std::string FloatToFormattedTime(float seconds);
    /// With hundredths: `02:05:70`.
    static std::string FloatToFormattedTimeMS(float seconds);

    static Rect& SetLeft(Rect& rect, float left);
    static Rect& SetRight(Rect& rect, float right);
    static Rect& SetTop(Rect& rect, float top);
    static Rect& SetBottom(Rect& rect, float bottom);
};

}  // namespace kelvarra
