/*
 * Fights on one life, `totalLife`, for head, tail and fin together. `OnHit` takes the damage off
 * it, and is the one to move the phase on; each new phase starts `ShieldRoutine`, which makes the
 * parts undamageable and bounces at the player at a pace read from that phase. When the life runs
 * out in the third phase, `Defeat` sinks the boss and destroys its parts.
 */
#include "creatures/bosses/pymbor.h"

#include "core/sound/sound_manager.h"
#include "creatures/ai/creature_ai.h"
#include "creatures/attacks/contact_attacks.h"
#include "creatures/behaviours/ability_seeking.h"
#include "creatures/life/creature_life.h"
#include "engine/animation/animator.h"
#include "engine/data/schema.h"
#include "engine/graphics/camera_follow.h"
#include "engine/graphics/particles/particle_emitter.h"
#include "engine/graphics/sprite_mesh.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scope_guard.h"
#include "levels/effects/effect_creature_death.h"
#include "levels/gimmicks/force_manipulator.h"
#include "player/player.h"

namespace kelvarra {
namespace {

constexpr float kActivationDelay = 0.5f;
/// Heavy enough to sit on the sand, so that each bounce is a leap and a landing.
constexpr float kShellGravity = 300;
constexpr float kBounceInterval = 6;
constexpr float kThirdPhaseBounceInterval = 4;
constexpr std::string_view kInsideShell = "InsideShell";
constexpr std::string_view kShell = "Shell";
constexpr std::string_view kBrace = "Brace";
constexpr std::string_view kBounce = "Bounce";

}  // namespace

KV_REGISTER(Pymbor, LurkingBoss);

void Pymbor::Describe(Schema<Pymbor>& type) {
    type.Field("boundeClip", &Pymbor::boundeClip);
    type.Field("enterWalls", &Pymbor::enterWalls);
    type.Field("exitWalls", &Pymbor::exitWalls);
    type.Field("head", &Pymbor::head).Required();
    type.Field("tail", &Pymbor::tail).Required();
    type.Field("fin", &Pymbor::fin).Required();
    type.Field("collisionAttack", &Pymbor::collisionAttack).Required();
    type.Field("ps", &Pymbor::ps).Required();
    type.Field("forceManipulators", &Pymbor::forceManipulators);
    type.Field("bouncePower", &Pymbor::bouncePower).AtLeast(0);
    type.Field("bounceWarning", &Pymbor::bounceWarning).AtLeast(0);
    type.Field("shellColor", &Pymbor::shellColor);
    type.Field("shellMesh", &Pymbor::shellMesh);
    type.Field("enableObjects", &Pymbor::enableObjects);
    type.Field("onDestroyed", &Pymbor::onDestroyed);
}

void Pymbor::Validate() const {
    LurkingBoss::Validate();
    animator->ExpectBool(kInsideShell);
    animator->ExpectTrigger(kShell);
    animator->ExpectTrigger(kBrace);
    animator->ExpectTrigger(kBounce);
}

void Pymbor::OnStart() {
    ps->Stop();
    LurkingBoss::OnStart();
    if (IsHardMode()) return;
    // Outside hard mode it does without this ability and without the objects that `Harden`
    // switches on.
    if (const auto seeking = ai->seekingBehavior.As<AbilitySeeking>()) seeking->primary = nullptr;
    SetAllActive(enableObjects, false);
}

void Pymbor::Harden() {
    LurkingBoss::Harden();
    if (shellMesh) shellMesh->color = shellColor;
    SetAllActive(enableObjects, true);
}

void Pymbor::OnEncounter() {
    if (enterWalls) enterWalls->SetActive(true);
    LurkingBoss::OnEncounter();
}

Routine Pymbor::ActivateRoutine() {
    co_await Wait(kActivationDelay);
    for (const Ref<ForceManipulator>& current : forceManipulators) current->Activate();
    PlayMusic(backgroundMusic);
    ai->actionLocked = false;
    // Last, and hits count only from here: bites during the entrance cost it nothing.
    StartFight();
}

// A hit that would pass a threshold stops at it, so every phase is fought, and only the third can end.
void Pymbor::OnHit(Attack& attack) {
    if (!fightStarted) return;
    totalLife -= attack.damage;
    const Phase next = currentPhase == Phase::First ? Phase::Second : Phase::Third;
    // With thresholds of 10 and 5, a hit of 9 on a life of 12 leaves 10 and the second phase, and
    // another hit of 9 leaves 5 and the third. In the third phase this test is passed over, so the
    // life can reach zero.
    if (currentPhase != Phase::Third && totalLife <= ThresholdOf(next)) {
        // Set before the routine starts, which takes its bounce interval from it.
        currentPhase = next;
        totalLife = ThresholdOf(next);
        StartRoutine(ShieldRoutine());
        ReportPhase();
    } else if (totalLife <= 0) {
        Defeat(attack);
    }
    ReportLife();
}

Routine Pymbor::ShieldRoutine() {
    RigidBody& body = *ai->cRigidBody2D;
    // Tucked in, it cannot be bitten.
    Hold tucked;
    for (const Ref<CreatureLife>& part : Parts()) tucked += part->HoldUndamageable();
    // These holds belong to the routine: when it ends or is stopped, the action lock, the ram and
    // the gravity go back to what they were.
    const Hold shut = Hold::Field(*ai, &CreatureAI::actionLocked, true) + Hold::Enabled(collisionAttack, true) +
                      Hold::Field(body, &RigidBody::gravityScale, kShellGravity);
    ps->Play();
    // A guard and not closing lines, so that the shell also opens when `Sink` stops the routine
    // halfway.
    const ScopeGuard open([this] {
        animator->SetBool(kInsideShell, false);
        ps->Stop();
    });
    animator->SetBool(kInsideShell, true);
    animator->SetTrigger(kShell);
    CameraFollow::ShakeMain(CameraShake::Light);

    // The bounces come every 6 seconds, or every 4 in the third phase; hard mode halves that to 3
    // and 2.
    const float interval =
        (currentPhase == Phase::Third ? kThirdPhaseBounceInterval : kBounceInterval) / (IsHardMode() ? 2.f : 1.f);
    // Capped, or a warning longer than the interval would make the first wait below negative.
    const float warning = std::min(bounceWarning, interval);
    // Zero still counts, so there is one bounce more than the whole intervals that fit. A
    // `shieldDuration` of 12 with an interval of 6 bounces at 6, 12 and 18 seconds.
    for (float shieldTime = shieldDuration; shieldTime >= 0; shieldTime -= interval) {
        co_await Wait(interval - warning);
        animator->SetTrigger(kBrace);
        co_await Wait(warning);
        Bounce();
    }
}

void Pymbor::Bounce() {
    RigidBody& body = *ai->cRigidBody2D;
    const Vec2 toPlayer = Player::currentPlayer ? Player::currentPlayer->Position() - body.Position() : Vec2(0);
    // Grows with the gravity scale, so that the leap holds its own against the weight of the
    // shell: at 300, a `bouncePower` of 2 gives an impulse of 600.
    body.AddImpulse(Normalized(toPlayer) * bouncePower * body.gravityScale);
    animator->SetTrigger(kBounce);
    SoundManager::PlayRandomSfx(boundeClip);
}

void Pymbor::Defeat(Attack& attack) {
    // Comes first, so that a shield still running has let go of the parts before they are
    // destroyed.
    Sink();
    if (exitWalls) exitWalls->SetActive(false);
    for (const Ref<CreatureLife>& part : Parts()) {
        // Started while the part is still there to start it from.
        deathEffect->StartEffect(*part);
        part->Destroyed(attack);
    }
    // Raised once for the whole creature, with the head as its argument.
    onDestroyed.Raise(*head);
}

}  // namespace kelvarra
