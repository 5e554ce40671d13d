#pragma once

#include "engine/math/color.h"

namespace kelvarra {

// The signal colours that the level's meters set by themselves.
inline constexpr Color kHudWhite{1, 1, 1};
inline constexpr Color kHudRed{1, 0, 0};
inline constexpr Color kHudYellow{1, 0.92156863f, 0.015686275f};

}  // namespace kelvarra
