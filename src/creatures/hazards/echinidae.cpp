/*
 * Runs an urchin's cycle of sticking, waiting, charging and jumping. A loop started on enable
 * polls the body's kinematic flag, which Clinger sets on sticking and Drop clears, so that flag is
 * the link between the two. Sticking turns the attack off and a jump turns it on.
 */
#include "creatures/hazards/echinidae.h"

#include "core/sound/sound_manager.h"
#include "creatures/attacks/contact_attacks.h"
#include "engine/animation/animator.h"
#include "engine/data/schema.h"
#include "engine/physics/physics.h"
#include "levels/triggers/activate_rigidbody.h"
#include "player/player.h"

namespace kelvarra {

namespace {

constexpr float kCheckInterval = 0.3f;
constexpr float kChargeSeconds = 1;
constexpr std::string_view kStick = "Stick";
constexpr std::string_view kIsCharging = "IsCharging";

}  // namespace

KV_REGISTER(Echinidae, Clinger);

void Echinidae::Describe(Schema<Echinidae>& type) {
    type.Field("body", &Echinidae::body);
    type.Field("animator", &Echinidae::animator).Required();
    type.Field("attack", &Echinidae::attack).Required();
    type.Field("source", &Echinidae::source).Required();
    type.Field("stickSFX", &Echinidae::stickSFX);
    type.Field("chargeSFX", &Echinidae::chargeSFX);
    type.Field("bounceSFX", &Echinidae::bounceSFX);
    type.Field("jumpingPower", &Echinidae::jumpingPower).AtLeast(0);
    type.Field("timeBeforeJump", &Echinidae::timeBeforeJump).AtLeast(0);
}

void Echinidae::Validate() const {
    animator->ExpectTrigger(kStick);
    animator->ExpectBool(kIsCharging);
}

void Echinidae::OnWake() {
    if (!body) body = Find<RigidBody>();
}

void Echinidae::OnStart() {
    SoundManager::FollowEffectsVolume(*source);
}

void Echinidae::OnEnable() {
    isVisible = true;
    StartRoutine(JumpWheneverStuck());
}

void Echinidae::OnDisable() {
    isVisible = false;
    StopAllRoutines();
}

RigidBody& Echinidae::Body() const {
    return *body;
}

void Echinidae::OnStuck(const Collision& collision) {
    // Clinger already drops it when the surface is destroyed; this adds surfaces that come loose.
    if (const auto loose = collision.other.Find<ActivateRigidbody>()) DropOn(loose->OnActivated);
    attack->isActive = false;
    animator->SetTrigger(kStick);
    source->PlayOneShot(stickSFX);
}

Routine Echinidae::JumpWheneverStuck() {
    while (true) {
        co_await Wait(kCheckInterval);
        if (!body->kinematic) continue;
        // With the defaults it jumps 4 to about 4.3 seconds after sticking: up to 0.3 until the
        // poll, 3 of rest and 1 of charging.
        co_await Wait(timeBeforeJump);
        co_await ChargeAndJump();
    }
}

Routine Echinidae::ChargeAndJump() {
    source->PlayOneShot(chargeSFX);
    animator->SetBool(kIsCharging, true);
    const ScopeGuard calmDown([this] {
        if (animator) animator->SetBool(kIsCharging, false);
    });
    co_await Wait(kChargeSeconds);

    source->PlayOneShot(bounceSFX);
    // Comes before the impulse, because a kinematic body does not respond to one.
    Drop();
    // Multiplying by mass makes the gain in speed independent of it: at power 50 and mass 2 the
    // impulse is 100, which adds 50. Without a player it just falls.
    if (const auto player = Player::currentPlayer)
        body->AddImpulse(Normalized(player->Position() - Position()) * jumpingPower * body->Mass());
    attack->isActive = true;
}

}  // namespace kelvarra
