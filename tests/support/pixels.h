#pragma once

#include <gmock/gmock.h>

#include "engine/graphics/device/bitmap.h"

namespace kelvarra {

/// Matches a pixel that is within a few steps of a colour.
MATCHER_P3(IsRgb, r, g, b, "") {
    constexpr int kTolerance = 6;
    *result_listener << "which is " << +arg.r << ", " << +arg.g << ", " << +arg.b;
    return std::max({std::abs(arg.r - r), std::abs(arg.g - g), std::abs(arg.b - b)}) <= kTolerance;
}

}  // namespace kelvarra
