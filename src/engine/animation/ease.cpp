#include "engine/animation/ease.h"

#include <array>

#include "engine/math/geometry.h"

namespace kelvarra {
namespace {

float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

float Expo(float t) {
    return (std::exp2(10 * t) - 1) / 1023;
}

float Back(float t) {
    constexpr float kTenPercentOvershoot = 1.70158f;
    return t * t * (t + kTenPercentOvershoot * (t - 1));
}

float Elastic(float t) {
    constexpr float kPeriod = 0.3f;
    return Expo(t) * std::cos((1 - t) * 2 * kPi / kPeriod);
}

/// Three hops, each twice as long as the one before, and then the rise of a fourth.
float Bounce(float t) {
    constexpr float kLength = 2.75f;
    float time = t * kLength;
    float half = 0.125f;
    for (; half < 1 && time > 2 * half; half *= 2) time -= 2 * half;
    return half * half - (time - half) * (time - half);
}

/// In the order of `Ease`, which has an in, an out and an in-out form of each.
constexpr std::array kInwardCurves{Sine, Quad, Cubic, Expo, Back, Elastic, Bounce};

}  // namespace

float ApplyEase(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;
    if (ease == Ease::Hold) return 0;

    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = kInwardCurves[index / 3];
    if (index % 3 == 0) return in(t);
    if (index % 3 == 1) return 1 - in(1 - t);
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace kelvarra
