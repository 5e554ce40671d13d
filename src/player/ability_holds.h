#pragma once

#include <functional>
#include <string>

#include "creatures/damage_type.h"
#include "engine/scene/hold.h"

// The lasting changes that abilities make to their users and their victims. Each is undone when its hold ends, and
// holds nothing where the creature lacks the part.

namespace kelvarra {

class Creature;
class Destructible;
class ParticleEmitter;

/// Only a hit that ignores armour gets through.
Hold Invulnerable(const Creature& user);
/// The bite ignores the size rule.
Hold SizeBlindBite(const Creature& user);
/// The same with another damage type. Holds nothing for a fish in frenzy, which owns its bite.
Hold SizeBlindBite(const Creature& user, DamageType type);
/// Tells `listener` of everything that the bite hits.
Hold OnBite(const Creature& user, std::function<void(Destructible&)> listener);
/// A modifier on the swimming speed; those of overlapping uses add up.
Hold SpeedModifier(Creature& user, int amount);
/// A flag of the animator is set.
Hold Posing(const Creature& user, const std::string& flag);
Hold Playing(Ref<ParticleEmitter> particles);
/// A wild creature neither acts nor attacks, and a player's fish cannot be steered.
Hold Paralysed(Creature& victim);

/// For a mode that lasts until `Ability::StopOn`: `co_await UntilStopped();`.
inline WaitUntil UntilStopped() {
    return WaitUntil([] { return false; });
}

}  // namespace kelvarra
