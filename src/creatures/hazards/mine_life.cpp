/*
 * Turns life into a countdown. A first hit starts the StartTimer routine, whose ticks take life
 * away until it reaches 0; Destroyed then sets off the blast, and End removes the mine and asks
 * its launcher for another. A fish's touch changes the owner of the mine's attack without lighting
 * the fuse.
 */
#include "creatures/hazards/mine_life.h"

#include <fmt/format.h>

#include "core/sound/sound_manager.h"
#include "creatures/attacks/attack.h"
#include "engine/graphics/renderer.h"
#include "engine/physics/physics.h"
#include "levels/effects/effect_label.h"
#include "levels/effects/effect_particle.h"
#include "levels/gimmicks/mine_spawner.h"
#include "player/player.h"

namespace kelvarra {

namespace {

/// The player takes this much less from a blast than anything else does.
constexpr float kPlayerRelief = 25;
constexpr float kTickSeconds = 1;
constexpr float kTimerLabelSize = 2;

}  // namespace

KV_REGISTER(MineLife, Destructible);

void MineLife::Describe(Schema<MineLife>& type) {
    DescribeExplosive(type);
    type.Field("spriteRenderer", &MineLife::spriteRenderer);
    type.Field("blinkingMaterial", &MineLife::blinkingMaterial);
    type.Field("timerEffect", &MineLife::timerEffect);
    type.Operation("StartTimer", &MineLife::StartTimer);
}

void MineLife::Validate() const {
    Destructible::Validate();
    // Blast adds -25 for the player, so an attack of 40 costs 15 life and one of 20 would add 5.
    Expect(attack->damage > kPlayerRelief, "a blast of more than 25 damage: a weaker one would heal the player");
}

void MineLife::OnEnable() {
    StopAllRoutines();
    Destructible::OnEnable();
    Restore();
    // An earlier countdown may have used the fuse up.
    life = maxLife;
    // Read while the mine is unlit, since this is the material that blinking returns to.
    if (spriteRenderer) defaultMaterial = spriteRenderer->material;
}

bool MineLife::TakeDamage(Attack& hit, bool, float, bool) {
    // A hit on a lit mine is refused, and so does not replace lastAttacker.
    if (isTicking) return false;
    StartRoutine(StartTimer());
    SetRecentlyDamaged(true);
    lastAttacker = &hit;
    if (life <= 0) {
        Destroyed(&hit);
    } else {
        DamageTaken(hit);
        OnDamaged.Raise(*this);
    }
    return true;
}

void MineLife::DamageTaken(Attack& hit) {
    if (hit.PlayerOwner()) lastAttacker = &hit;
}

// A fish that mouths the mine makes it its own, and is paid for what the blast kills.
void MineLife::OnTriggerEnter(Collider& other) {
    const auto touch = other.Find<Attack>();
    if (!touch || !touch->PlayerOwner() || RecentlyDamaged()) return;
    SetRecentlyDamaged(true);
    DamageTaken(*touch);
    touch->creature->Animate(Attack::AttackAnim);
    attack->creature = touch->creature;
}

Routine MineLife::StartTimer() {
    if (isTicking) co_return;
    if (spriteRenderer) spriteRenderer->material = blinkingMaterial;
    const ScopeGuard stopBlinking([this] {
        if (spriteRenderer) spriteRenderer->material = defaultMaterial;
    });
    // The tick comes before the wait, so a life of 5 drops to 4 at once and reaches 0 after 4
    // seconds, not 5.
    while (!isDestroyed) {
        TimerTick(kTickSeconds);
        co_await Wait(kTickSeconds);
    }
}

void MineLife::TimerTick(float secondsReduced) {
    life -= secondsReduced;
    SetTicking(true);
    if (life <= 0) return Destroyed(attack);
    SoundManager::PlayRandomSfx(audioSource, damagedSfx);
    if (timerEffect)
        timerEffect->StartEffect(fmt::format("{}", life), Position(), {}, EffectColor::Red, kTimerLabelSize);
}

void MineLife::Destroyed(Ref<Attack>) {
    // Set here too, for a mine destroyed before its first tick: TakeDamage then refuses hits while
    // it lingers.
    SetTicking(true);
    if (ClaimDeath() && Explode(destroyedSfx)) After(kLingerSeconds, [this] { End(); });
}

void MineLife::ExplosionForce() {
    Blast(LayerMask::Of({"Player", "Creature", "Obstacle", "Object", "PlayerInteractionOnly"}), -kPlayerRelief);
}

void MineLife::End() {
    Vacate(destroy);
    if (mineSpawner && mineSpawner->Object().IsActive()) mineSpawner->InitiateMine();
}

}  // namespace kelvarra
