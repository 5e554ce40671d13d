#pragma once

#include <string_view>
#include <vector>

#include "creatures/damage_type.h"
#include "engine/audio/clip.h"
#include "engine/scene/component.h"

namespace kelvarra {

class AudioSource;
class Creature;
class Destructible;
class EffectParticle;
class Player;
class RigidBody;
class Attack;

/// An attack that landed, and on what.
using AttackEvent = EventList<Attack&, Destructible&>;

/// Deals damage. Its kinds decide when, from their contacts; a plain one is used by whatever holds it.
class Attack : public Component {
public:
    /// The trigger of its owner's animation as it strikes.
    static constexpr std::string_view AttackAnim = "Attack";

    AttackEvent OnAttackHit;
    DamageType attackType = DamageType::Light;
    float damage = 0;
    /// An inactive attack deals nothing.
    bool isActive = true;
    bool jellyfishAttack = false;
    Ref<EffectParticle> attackHitEffect;
    std::vector<Clip> attackHitSfx;
    /// Its owner; a hazard has none.
    Ref<Creature> creature;

    /// Hits the target, if there is one. A hit that lands shows its effect at `attackPosition`.
    virtual void DealDamage(Ref<Destructible> destructible, Vec2 attackPosition, float extraDamage = 0);

    /// Whether that is its owner's own life or a part of it.
    bool IsOwn(const Destructible& destructible) const;
    /// Its owner, if that is a player's fish.
    Ref<Player> PlayerOwner() const;
    /// Its owner's audio source, if there is one.
    Ref<AudioSource> OwnerSource() const;
    /// Throws a body, if there is one, straight away from this attack at `speed`.
    void KnockBack(Ref<RigidBody> body, float speed) const;

    static void Describe(Schema<Attack>& type);
};

}  // namespace kelvarra
