#pragma once

#include <string_view>

namespace kelvarra {

/// Tells an editor the bounds of the slider for a `MinMaxRange`. It has no effect on the running game.
struct MinMaxRangeAttribute {
    float minLimit = 0;
    float maxLimit = 0;
};

/// Tells an editor to show an enumeration as a set of flags. It has no effect on the running game.
struct EnumFlagAttribute {
    std::string_view enumName;
};

}  // namespace kelvarra
