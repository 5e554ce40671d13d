/*
 * Takes the leviathan's hits in a fixed order: a finished life refuses, then the guards may
 * refuse, then life falls by an amount that ignores the attack's own damage. A hit it survives
 * sets the recently damaged state and raises the damage events, while a fatal one raises
 * `OnDestroyed` instead.
 */
#include "creatures/bosses/rizuriv_life.h"

#include "core/sound/sound_manager.h"
#include "creatures/attacks/attack.h"
#include "creatures/hazards/mine_life.h"
#include "engine/data/schema.h"
#include "levels/effects/hurtlume_script.h"

namespace kelvarra {
namespace {

constexpr float kMineDamage = 1;
constexpr float kOtherDamage = 0.33f;

}  // namespace

KV_REGISTER(RizurivLife, Destructible);

void RizurivLife::Describe(Schema<RizurivLife>& type) {
    type.Field("damageEffect", &RizurivLife::damageEffect);
}

bool RizurivLife::ArmorAccepts(DamageType armor, DamageType attack) {
    // The kinds are read as bit sets, so one shared bit is enough: 6 & 2 gives 2 and passes, 4 & 2
    // gives 0 and fails.
    return (static_cast<int>(armor) & static_cast<int>(attack)) != 0;
}

bool RizurivLife::TakeDamage(Attack& attack, bool ignoreArmor, float, bool) {
    // Beaten once, it is beaten: nothing more lands, not even what would finish it again.
    if (IsDead() || isDestroyed) return false;
    if (!ignoreArmor && (RecentlyDamaged() || !IsDamageable() || !ArmorLetsThrough(attack.attackType))) {
        return false;
    }
    // From a life of 1, three lesser hits leave about 0.01, so it takes a fourth to finish it.
    SetLife(Life() - (attack.Find<MineLife>() ? kMineDamage : kOtherDamage));
    if (Life() <= 0) {
        // The flag is set before the event goes out, so a handler that strikes again is refused at
        // the top.
        if (!std::exchange(isDestroyed, true)) {
            SoundManager::PlayRandomSfx(destroyedSfx);
            OnDestroyed.Raise(*this);
        }
        return true;
    }
    SetRecentlyDamaged(true);
    lastAttacker = attack;
    DamageTaken(attack);
    SoundManager::PlayRandomSfx(damagedSfx);
    if (damageEffect) damageEffect->Blink(0, damageInterval);
    return true;
}

void RizurivLife::DamageTaken(Attack& attack) {
    OnDamaged.Raise(*this);
    OnAttacked.Raise(attack);
}

void RizurivLife::Destroyed(Ref<Attack> attack) {
    // This counts as one hit that skips the guards, so a life larger than that hit's share
    // outlasts it.
    if (attack) TakeDamage(*attack, true, 0, true);
}

}  // namespace kelvarra
