#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>

#include "engine/math/geometry.h"

namespace kelvarra {

/// A small seeded generator whose draws are the same on every platform.
class Random {
public:
    explicit Random(uint64_t seed = 0) : state_(seed) {}

    /// For whatever changes the outcome of a run.
    static Random& Game();
    /// For what only shows or sounds, so that it never disturbs `Game`.
    static Random& Cosmetic();

    /// From `low` up to but not including `high`; `low` when there is nothing between.
    int Int(int low, int high);
    float Float(float low = 0, float high = 1);
    /// A whole number from 0 to 99, to compare with a chance in percent.
    int Percent() { return Int(0, 100); }
    Vec2 Direction() { return DirectionOf(Float(0, 360)); }
    Vec2 InCircle(float radius = 1);

    template <class List>
    decltype(auto) Pick(List& list) {
        if (std::empty(list)) throw std::out_of_range("picked from an empty list");
        return list[Int(0, static_cast<int>(std::size(list)))];
    }

    uint64_t State() const { return state_; }

private:
    uint64_t Next();

    uint64_t state_;
};

}  // namespace kelvarra
