#pragma once

#include <algorithm>
#include <vector>

#include "engine/math/color.h"

namespace kelvarra {

class Node;
class Reader;

/// A number or a colour that changes as a time runs from 0 to 1. Data gives one value, a list of evenly spaced
/// values, or a map from times to values.
template <class T>
struct Ramp {
    struct Key {
        float time;
        T value;
    };

    /// At least one, in order of time.
    std::vector<Key> keys;

    Ramp(T constant = {}) : keys{{0, constant}} {}
    static Ramp FromData(const Node& node, Reader& reader);

    T At(float time) const {
        const auto next = std::ranges::find_if(keys, [time](const Key& key) { return key.time > time; });
        if (next == keys.begin()) return next->value;
        const Key& last = next[-1];
        if (next == keys.end()) return last.value;
        return Blend(last.value, next->value, (time - last.time) / (next->time - last.time));
    }

private:
    static float Blend(float from, float to, float t) { return from + (to - from) * t; }
    static Color Blend(const Color& from, const Color& to, float t) { return Mix(from, to, t); }
};

/// Colour keys and alpha keys. Data gives a ramp of colours, whose alphas become the alpha keys, or the two apart:
/// `{colors: [ffe066, ff5a3c], alphas: {0.7: 1, 1: 0}}`.
struct Gradient {
    /// Their own alpha is not used.
    Ramp<Color> colors;
    Ramp<float> alphas;

    Gradient(Color single = Color::White()) : colors(single), alphas(single.a) {}
    static Gradient FromData(const Node& node, Reader& reader);

    Color At(float time) const { return colors.At(time).WithAlpha(alphas.At(time)); }
    bool IsSingleColor() const { return colors.keys.size() == 1 && alphas.keys.size() == 1; }
    /// Every colour key multiplied by `factor`; the alpha keys are kept.
    Gradient Shaded(float factor) const;
};

}  // namespace kelvarra
