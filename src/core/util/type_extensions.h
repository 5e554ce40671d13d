#pragma once

#include <string>

namespace kelvarra {

/// The interface's time texts. A negative time reads as zero.
class TypeExtensions {
public:
    /// Minutes and seconds, rounded down: `02:05`.
    static std::string FloatToFormattedTime(float seconds);
    /// With hundredths: `02:05:70`.
    static std::string FloatToFormattedTimeMS(float seconds);
};

}  // namespace kelvarra
