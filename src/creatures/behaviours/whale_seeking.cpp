/*
 * Drives a whale's chase with an open mouth. Starting it opens the mouth and lets the particles
 * flow, an acting tick steers, swims and pulls in light bodies, and giving up shuts both off.
 */
#include "creatures/behaviours/whale_seeking.h"

#include "core/sound/sound_manager.h"
#include "creatures/ai/creature_ai.h"
#include "creatures/attacks/attack.h"
#include "engine/data/schema.h"
#include "engine/graphics/particles/particle_emitter.h"

namespace kelvarra {

KV_REGISTER(WhaleSeeking, TimedBehaviour);

void WhaleSeeking::Describe(Schema<WhaleSeeking>& type) {
    type.Field("clip", &WhaleSeeking::clip);
    type.Field("forcePs", &WhaleSeeking::forcePs);
    type.Field("forceOrigin", &WhaleSeeking::forceOrigin).Required();
    type.Field("forcePower", &WhaleSeeking::forcePower);
    type.Field("maxMass", &WhaleSeeking::maxMass).AtLeast(0);
    type.Operation("OnAttacked", &WhaleSeeking::OnAttacked);
}

void WhaleSeeking::OnWake() {
    TimedBehaviour::OnWake();
    // Remembers the configured rate and leaves the emitter at 0, so it shows nothing before the
    // first chase. `SetMouthOpen` restores the rate from here, so this must have run first.
    if (forcePs) particleRate = std::exchange(forcePs->rate, 0);
}

void WhaleSeeking::StartBehavior() {
    TimedBehaviour::StartBehavior();
    SoundManager::PlayRandomSfx(clip);
    SetMouthOpen(true);
}

void WhaleSeeking::ExecuteBehavior() {
    if (isProcessing) return;
    FixRotation();
    ai->HasObstacleInRange() ? OnObstacleInRange() : ActOrStray();
}

void WhaleSeeking::BehaviorAction() {
    // A spent clock passes even without a target, because the base call is what gives up and so
    // closes the mouth. Time left without vision or target is merely kept.
    if (timeLeft <= 0 || (ai->hasVision && ai->targetTransform)) TimedBehaviour::BehaviorAction();
}

void WhaleSeeking::Act(Vec2 target) {
    TurnToward(target);
    SwimForward();
    SuckIn(forceOrigin->Position(), maxMass, [this] { return forcePower.GetRandomValue(); });
}

void WhaleSeeking::GiveUp() {
    TimedBehaviour::GiveUp();
    SetMouthOpen(false);
}

void WhaleSeeking::SetMouthOpen(bool open) {
    ai->Animate("Open", open);
    if (forcePs) forcePs->rate = open ? particleRate : 0;
}

}  // namespace kelvarra
