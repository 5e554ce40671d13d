/*
 * Draws step a 64-bit state in `Next`, and the other methods map its output onto a range.
 */
#include "engine/random.h"

namespace kelvarra {

Random& Random::Game() {
    static Random generator;
    return generator;
}

Random& Random::Cosmetic() {
    static Random generator;
    return generator;
}

int Random::Int(int low, int high) {
    if (high <= low) return low;
    // Widened first, since the distance between two ints can overflow an int.
    const auto span = static_cast<uint64_t>(int64_t{high} - low);
    return static_cast<int>(low + static_cast<int64_t>(Next() % span));
}

float Random::Float(float low, float high) {
    constexpr int kBits = 24;
    constexpr float kLargest = (1 << kBits) - 1;
    return std::lerp(low, high, static_cast<float>(Next() >> (64 - kBits)) / kLargest);
}

Vec2 Random::InCircle(float radius) {
    const Vec2 direction = Direction();
    // Area grows with the square of the radius, so a draw of 0.25 lands at half of it.
    return direction * radius * std::sqrt(Float());
}

// SplitMix64: any seed, 0 included, gives a good sequence.
uint64_t Random::Next() {
    uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
}

}  // namespace kelvarra
