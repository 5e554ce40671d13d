#pragma once

#include "player/ability.h"
#include "player/effect_ability.h"

namespace kelvarra {

class Attack;
class RigidBody;

/// Sends a whirl spinning ahead, the faster the user swims; it grows as it goes and bites whatever it passes through.
class Vortex : public Ability {
public:
    float force = 55;
    float startSize = 2;
    /// How many times its size it grows to over its life.
    float endSize = 4;
    /// How long it lasts once armed.
    float duration = 3;
    /// The bounds of the launch's speed factor.
    float maxSpeed = 2;
    float lowestSpeed = 0.2f;
    Ref<EffectAbility> effectAbility;

    static void Describe(Schema<Vortex>& type);

private:
    void UseAsPlayer(Player& player) const override;
    void UseAsCreature(CreatureAI& ai) const override;
    const char* NoCreatureNote() const override { return "Ai is null"; }

    void Launch(Creature& user) const;
};

/// The whirl itself. Unarmed, for its first half second, it passes through rock; armed, rock breaks it up.
class VortexProjectile : public EffectAbility {
public:
    bool _disableOnHitEnabled = false;
    Clip _collisionSound;
    Ref<RigidBody> _body;
    /// Its user's bite.
    Ref<Attack> _attack;

    void StartEffect(const Ability& ability, Creature& creature, Vec2 forceDirection) override;

    static void Describe(Schema<VortexProjectile>& type);

private:
    void OnTriggerEnter(Collider& other) override;
    Routine Whirl(const Vortex& vortex, Vec2 facing, Vec2 velocity);

    bool breaking_ = false;
};

}  // namespace kelvarra
