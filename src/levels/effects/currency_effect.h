#pragma once

#include "levels/effects/effect.h"

namespace kelvarra {

/// An icon on a canvas that its starter flies to a currency counter.
class CurrencyEffect : public Effect {
public:
    /// Returns the copy, whose pool lives under `parent`.
    Ref<CurrencyEffect> StartEffect(Vec2 startPosition, SceneObject& parent);
};

}  // namespace kelvarra
