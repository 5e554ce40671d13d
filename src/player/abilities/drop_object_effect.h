#pragma once

#include "player/effect_ability.h"

namespace kelvarra {

class Collider;

/// An object that a `DropObject` leaves behind. It is pushed, grows, and becomes solid a moment later.
class DropObjectEffect : public EffectAbility {
public:
    void StartEffect(const Ability& ability, Creature& creature, Vec2 forceDirection) override;

    static void Describe(Schema<DropObjectEffect>& type);

private:
    Routine Harden(Vec2 push, float startSize, float endSize, float enableTime);
};

}  // namespace kelvarra
