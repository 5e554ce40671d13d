#pragma once

#include "creatures/damage_type.h"
#include "engine/audio/clip.h"
#include "engine/scene/hold.h"

namespace kelvarra {

class Attack;
class Destructible;
class EffectLife;

using AttackedEvent = EventList<Attack&>;
using DestructEvent = EventList<Destructible&>;

/// Anything that can be hurt.
class Destructible : public Component {
public:
    /// A landed hit on a creature, or an obstacle's destruction.
    AttackedEvent OnAttacked;
    DestructEvent OnDestroyed;
    /// A landed hit that left it alive.
    DestructEvent OnDamaged;

    /// In data it starts full unless it is given.
    float life = 0;
    float maxLife = 0;
    DamageType armorType = DamageType::Light;
    /// Its death destroys its object, rather than only deactivating it.
    bool destroy = true;
    /// Bites ignore the size rule against it.
    bool ignoreSize = false;
    bool jellyfishImmunity = false;
    bool indestructible = false;
    /// As `indestructible`, but owned by the frenzy.
    bool invincible = false;
    bool showLifeEffect = true;
    /// Seconds after a hit in which it blinks and takes no other.
    float damageInterval = 0.2f;
    Clip destroyedSfx;
    Clip damagedSfx;

    /// Its life bar, which sets and clears this itself.
    Ref<EffectLife> effectLife;
    /// The last attack of a player's fish that landed.
    Ref<Attack> lastAttacker;

    float Life() const { return life; }
    /// Up to `maxLife`; there is no lower bound, and no death follows.
    virtual void SetLife(float value);
    float MaxLife() const { return maxLife; }
    void SetMaxLife(float value) { maxLife = value; }
    /// From its death until it is next enabled or resurrected; it takes no hits meanwhile.
    bool IsDead() const { return dead_; }

    bool IsDamageable() const { return _isDamageable && !invincible && !indestructible; }
    void SetDamageable(bool damageable) { _isDamageable = damageable; }
    Hold HoldUndamageable() { return Hold::Field(*this, &Destructible::_isDamageable, false); }
    /// Not damageable for that long, or until its object is deactivated.
    void ProtectFor(float seconds) { StartRoutine(Protection(seconds)); }

    /// Whether its armour lets a blow of that kind through: one at least as heavy as the armour.
    virtual bool ArmorLetsThrough(DamageType attack) const { return attack >= armorType; }

    bool RecentlyDamaged() const { return recentlyDamaged; }
    /// Opens the hit window for `damageInterval`, or closes it.
    void SetRecentlyDamaged(bool value);

    /// Returns whether the hit landed. `ignoreArmor` also overrides the hit window and every kind of invulnerability.
    virtual bool TakeDamage(Attack& attack, bool ignoreArmor = false, float addedDmg = 0,
                            bool triggerRecentlyDamaged = true);
    /// Its death, with or without an attack. An override begins with `ClaimDeath`.
    virtual void Destroyed(Ref<Attack> attack);

    static void Describe(Schema<Destructible>& type);

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override { SetRecentlyDamaged(false); }

    /// A landed hit that left it alive.
    virtual void DamageTaken(Attack& attack) = 0;
    virtual Routine onDamageRoutine();

    bool CanBeHitBy(const Attack& attack, bool ignoreArmor) const;
    /// True only the first time, so that a death happens once.
    bool ClaimDeath() { return !std::exchange(dead_, true); }
    void Revive() { dead_ = false; }
    /// The end of every death: its sound, `OnDestroyed`, and the object goes.
    void Vanish(Ref<Attack> attack);
    /// Blinks the damage flash on its object, if there is one.
    void Blink(float seconds) const;

private:
    Routine Protection(float seconds);

    bool _isDamageable = true;
    bool recentlyDamaged = false;
    bool dead_ = false;
};

}  // namespace kelvarra
