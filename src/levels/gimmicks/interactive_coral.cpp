/*
 * Switches a current, its particles and its sound together. OnEnable picks Activate or Deactivate
 * from startActive, and both can also be called as operations from data. ParticleController passes
 * one rate on to its emitters, while the push itself is left to the ForceManipulator. The three
 * references are declared as required, and the methods use them without a check.
 */
#include "levels/gimmicks/interactive_coral.h"

#include "core/sound/sound_manager.h"
#include "engine/data/schema.h"
#include "engine/graphics/particles/particle_emitter.h"
#include "levels/gimmicks/force_manipulator.h"

namespace kelvarra {

namespace {

constexpr float kFlowingRate = 15;

}  // namespace

KV_REGISTER(ParticleController, Component);
KV_REGISTER(InteractiveCoral, Component);

void ParticleController::Describe(Schema<ParticleController>& type) {
    type.Field("particles", &ParticleController::particles);
    type.Operation("SetParticleEmissionRate", &ParticleController::SetParticleEmissionRate);
}

void ParticleController::SetParticleEmissionRate(float count) const {
    for (const Ref<ParticleEmitter>& emitter : particles) {
        // Empty entries are skipped. The rate goes to each emitter in full and isn't shared out:
        // three emitters at 15 give 45 together.
        if (emitter) emitter->rate = count;
    }
}

void InteractiveCoral::Describe(Schema<InteractiveCoral>& type) {
    type.Field("particleController", &InteractiveCoral::particleController).Required();
    type.Field("forceManipulator", &InteractiveCoral::forceManipulator).Required();
    type.Field("source", &InteractiveCoral::source).Required();
    type.Field("startActive", &InteractiveCoral::startActive);
    type.Operation("Activate", &InteractiveCoral::Activate);
    type.Operation("Deactivate", &InteractiveCoral::Deactivate);
}

void InteractiveCoral::OnStart() {
    SoundManager::FollowEffectsVolume(*source);
}

void InteractiveCoral::Activate() {
    particleController->SetParticleEmissionRate(kFlowingRate);
    // This starts the cycle anew, so activating a coral that already flows takes its current back
    // to the initial delay.
    forceManipulator->Activate();
    source->Play();
}

void InteractiveCoral::Deactivate() {
    particleController->SetParticleEmissionRate(0);
    forceManipulator->Deactivate();
    source->Stop();
}

}  // namespace kelvarra
