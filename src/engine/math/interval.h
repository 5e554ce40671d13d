#pragma once

#include <cmath>

#include "engine/random.h"

namespace kelvarra {

class Node;
class Reader;

/// The numbers from `low` to `high`, written in data as `[low, high]` or as one number.
struct Interval {
    float low = 0;
    float high = 0;

    constexpr Interval(float only = 0) : low(only), high(only) {}
    constexpr Interval(float low, float high) : low(low), high(high) {}
    static Interval FromData(const Node& node, Reader& reader);

    float Pick(Random& random) const { return low == high ? low : random.Float(low, high); }
    float Largest() const { return std::max(std::abs(low), std::abs(high)); }
};

}  // namespace kelvarra
