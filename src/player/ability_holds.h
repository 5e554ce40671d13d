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
class EffectLinked;
class EffectParticle;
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
/// The same on the passive part of the speed.
Hold SpeedBonus(Creature& user, int amount);
/// Its collision attack hurts what it runs into.
Hold Ramming(const Creature& user);
/// It sinks by that gravity scale, and hovers afterwards.
Hold Sinking(const Creature& user, float gravityScale);
/// Its meshes have the colour `during`, and are left with `after`.
Hold Tinted(const Creature& user, Color during, Color after = Color::White());
/// A copy of `marker`, if there is one, follows `anchor`.
Hold Marked(SceneObject& anchor, Ref<EffectLinked> marker);
/// The object is on the layer `during`, and is left on `after`.
Hold OnLayer(SceneObject& object, const std::string& during, const std::string& after);
/// A flag of the animator is set.
Hold Posing(const Creature& user, const std::string& flag);
Hold Playing(Ref<ParticleEmitter> particles);
/// A wild creature neither acts nor attacks, and a player's fish cannot be steered.
Hold Paralysed(Creature& victim);
/// Paralysed, with `marker` over its head.
Hold Stunned(Creature& victim, Ref<EffectLinked> marker);
/// A copy of `effect`, if there is one, swims along with the user, kept among its particle systems under `key`, or
/// else under the effect's name.
Hold Following(Creature& user, Ref<EffectParticle> effect, std::string key = "");
/// Its trail shows, as wide as the fish is big times `widthPerSize`.
Hold Streaking(const Creature& user, float widthPerSize);
/// Game time runs slower, unless it already runs slower still.
Hold SlowMotion(float timeScale);
/// The camera keeps `target` in view beside the fish.
Hold InView(SceneObject& target);

/// For a mode that lasts until `Ability::StopOn`: `co_await UntilStopped();`.
inline WaitUntil UntilStopped() {
    return WaitUntil([] { return false; });
}

}  // namespace kelvarra
