/*
 * Hands out a copy of the effect, already shown, or null when `TakeCopy` gives none, so callers
 * must check.
 */
#include "levels/effects/currency_effect.h"

#include "engine/data/schema.h"

namespace kelvarra {

KV_REGISTER(CurrencyEffect, Effect);

Ref<CurrencyEffect> CurrencyEffect::StartEffect(Vec2 startPosition, SceneObject& parent) {
    const auto copy = TakeCopy<CurrencyEffect>(&parent);
    if (copy) copy->ShowAt(startPosition);
    return copy;
}

}  // namespace kelvarra
