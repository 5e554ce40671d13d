/*
 * Decides whether a hit counts, takes it from life and ends the object when life runs out.
 * TakeDamage is the way in: it asks CanBeHitBy, then calls either the virtual Destroyed, or
 * DamageTaken followed by OnDamaged. An accepted hit can open an interval in which ordinary ones
 * are refused, timed by a routine that clears the flag.
 */
#include "creatures/life/destructible.h"

#include "core/sound/sound_manager.h"
#include "creatures/attacks/attack.h"
#include "engine/data/schema.h"
#include "levels/effects/effect_life.h"
#include "levels/effects/effect_manager.h"
#include "levels/effects/hurtlume_script.h"

namespace kelvarra {

KV_REGISTER(Destructible, Component);

void Destructible::Describe(Schema<Destructible>& type) {
    type.Field("OnAttacked", &Destructible::OnAttacked);
    type.Field("OnDestroyed", &Destructible::OnDestroyed);
    type.Field("OnDamaged", &Destructible::OnDamaged);
    type.Field("life", &Destructible::life).AtLeast(0);
    type.Field("maxLife", &Destructible::maxLife).AtLeast(0);
    type.Field("armorType", &Destructible::armorType);
    type.Field("isDamageable", &Destructible::_isDamageable);
    type.Field("destroy", &Destructible::destroy);
    type.Field("ignoreSize", &Destructible::ignoreSize);
    type.Field("jellyfishImmunity", &Destructible::jellyfishImmunity);
    type.Field("indestructible", &Destructible::indestructible);
    type.Field("invincible", &Destructible::invincible);
    type.Field("showLifeEffect", &Destructible::showLifeEffect);
    type.Field("damageInterval", &Destructible::damageInterval).AtLeast(0);
    type.Field("destroyedSfx", &Destructible::destroyedSfx);
    type.Field("damagedSfx", &Destructible::damagedSfx);
    type.Operation("SetDamageable", &Destructible::SetDamageable);
}

void Destructible::OnWake() {
    // A life of 0 counts as not set, so it starts full.
    if (life == 0) life = maxLife;
}

void Destructible::OnEnable() {
    SetRecentlyDamaged(false);
    Revive();
}

void Destructible::SetLife(float value) {
    // Capped only from above: a hit larger than the life left makes it negative, which TakeDamage
    // treats like 0.
    life = std::min(value, maxLife);
}

void Destructible::SetRecentlyDamaged(bool value) {
    recentlyDamaged = value;
    if (value) StartRoutine(onDamageRoutine());
}

Routine Destructible::onDamageRoutine() {
    co_await Wait(damageInterval);
    recentlyDamaged = false;
}

Routine Destructible::Protection(float seconds) {
    // Must stay a named variable, as the protection lasts only as long as it does.
    const Hold safe = HoldUndamageable();
    co_await Wait(seconds);
}

bool Destructible::CanBeHitBy(const Attack& attack, bool ignoreArmor) const {
    if (dead_) return false;
    // ignoreArmor skips the damage interval and IsDamageable as well as the armour; only death,
    // checked above, still stops such a hit here.
    return ignoreArmor || (!recentlyDamaged && IsDamageable() && ArmorLetsThrough(attack.attackType));
}

bool Destructible::TakeDamage(Attack& attack, bool ignoreArmor, float addedDmg, bool triggerRecentlyDamaged) {
    if (!CanBeHitBy(attack, ignoreArmor) || (jellyfishImmunity && attack.jellyfishAttack)) return false;
    if (triggerRecentlyDamaged) SetRecentlyDamaged(true);
    // With life 50, damage 40 and an added -25, 35 is left.
    SetLife(life - (attack.damage + addedDmg));
    // Noted before Destroyed, since an override may read it to pay the owner. A hit without a
    // player owner leaves the earlier one in place.
    if (attack.PlayerOwner()) lastAttacker = attack;

    if (life <= 0) {
        Destroyed(attack);
        return true;
    }
    if (showLifeEffect) EffectManager::Instance().effectLife->StartEffect(*this);
    DamageTaken(attack);
    OnDamaged.Raise(*this);
    return true;
}

void Destructible::Destroyed(Ref<Attack> attack) {
    if (ClaimDeath()) Vanish(attack);
}

void Destructible::Vanish(Ref<Attack> attack) {
    if (attack && attack->OwnerSource()) {
        SoundManager::PlayRandomSfx(attack->OwnerSource(), destroyedSfx);
    } else {
        SoundManager::PlayRandomSfx(destroyedSfx);
    }
    // Listeners such as Clinger are told before the object is removed.
    OnDestroyed.Raise(*this);
    destroy ? Object().Destroy() : Object().SetActive(false);
}

void Destructible::Blink(float seconds) const {
    if (const auto flash = Find<HurtlumeScript>()) flash->Blink(0, seconds);
}

}  // namespace kelvarra
