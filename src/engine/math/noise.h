#pragma once

#include <cmath>
#include <cstdint>

#include "engine/random.h"

namespace kelvarra {

/// A generator that is always the same for one cell of an endless row.
inline Random RandomFor(int cell, int seed) {
    return Random(uint64_t{static_cast<uint32_t>(seed)} << 32 | static_cast<uint32_t>(cell));
}

/// A smooth, endless wave from 0 to 1 that takes a new random height at each whole number.
inline float Noise(float x, int seed = 0) {
    const int cell = static_cast<int>(std::floor(x));
    return std::lerp(RandomFor(cell, seed).Float(), RandomFor(cell + 1, seed).Float(),
                     glm::smoothstep(0.f, 1.f, x - cell));
}

}  // namespace kelvarra
