/*
 * Counts a bubble's lives down from bounces, attacks and, if set, a timer. Whichever takes the
 * last one calls Destroyed, which bursts the bubble and deactivates its object; enabling it again
 * restores its lives.
 */
#include "levels/gimmicks/coral_bubble_life.h"

#include "core/sound/sound_manager.h"
#include "creatures/attacks/attack.h"
#include "engine/data/schema.h"
#include "levels/effects/effect_particle.h"
#include "levels/gimmicks/bounce.h"

namespace kelvarra {

namespace {

constexpr float kSecondsPerLife = 1;
constexpr float kPunch = 1;
constexpr float kPunchSeconds = 0.3f;

}  // namespace

KV_REGISTER(CoralBubbleLife, Destructible);

void CoralBubbleLife::Describe(Schema<CoralBubbleLife>& type) {
    type.Field("forceStrength", &CoralBubbleLife::forceStrength).AtLeast(0);
    type.Field("bounceInterval", &CoralBubbleLife::bounceInterval).AtLeast(0);
    type.Field("hasDecreaseLifeTimer", &CoralBubbleLife::hasDecreaseLifeTimer);
    type.Field("vfx", &CoralBubbleLife::vfx);
}

void CoralBubbleLife::OnEnable() {
    Destructible::OnEnable();
    _bounceEnabled = true;
    life = maxLife;
    if (hasDecreaseLifeTimer) StartRoutine(WearThin());
}

// With three lives and nothing else touching it, it bursts after three seconds. Bounces and hits
// lower the same count and shorten that.
Routine CoralBubbleLife::WearThin() {
    do {
        co_await Wait(kSecondsPerLife);
    } while (--life > 0);
    Destroyed(nullptr);
}

void CoralBubbleLife::OnCollisionEnter(const Collision& collision) {
    // The order matters: during the pause BounceOff is not called, so no push is given, and a
    // collider without a body costs no life.
    if (!_bounceEnabled || !BounceOff(collision, Position(), forceStrength)) return;
    _bounceEnabled = false;
    --life;
    if (collision.other.Object().HasTag("Player")) Wobble();
    if (life <= 0) return Destroyed(nullptr);
    After(bounceInterval, [this] { _bounceEnabled = true; });
}

void CoralBubbleLife::Wobble() {
    SoundManager::PlayRandomSfx(damagedSfx);
    Tween::PunchScale(*this, kPunch, kPunchSeconds).Eased(Ease::InBounce).WhileEnabled(*this);
    if (life <= 0) SoundManager::PlayRandomSfx(destroyedSfx);
}

// A hit costs one life whatever the attack, as the other arguments are not used.
bool CoralBubbleLife::TakeDamage(Attack& attack, bool, float, bool) {
    --life > 0 ? DamageTaken(attack) : Destroyed(&attack);
    return life <= 0;
}

void CoralBubbleLife::Destroyed(Ref<Attack>) {
    if (!ClaimDeath()) return;
    SoundManager::PlayAtPoint(Position(), destroyedSfx);
    if (vfx) vfx->StartEffect(Position());
    Object().SetActive(false);
}

}  // namespace kelvarra
