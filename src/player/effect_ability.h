#pragma once

#include "levels/effects/effect.h"

namespace kelvarra {

class Ability;
class Creature;

/// The base of the pooled objects that abilities launch: stones, vortices, drops.
class EffectAbility : public Effect {
public:
    /// Takes a copy from this template's pool and sets it going for that user.
    virtual void StartEffect(const Ability& ability, Creature& creature, Vec2 forceDirection) {}
};

}  // namespace kelvarra
