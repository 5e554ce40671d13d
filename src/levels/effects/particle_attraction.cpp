/*
 * Each frame it moves the particles of the emitter on the same object towards the target, and it
 * gives a player one point when a particle touches them.
 */
#include "levels/effects/particle_attraction.h"

#include "engine/data/schema.h"
#include "engine/graphics/particles/particle_emitter.h"
#include "player/player.h"

namespace kelvarra {

KV_REGISTER(ParticleAttraction, Component);

void ParticleAttraction::Describe(Schema<ParticleAttraction>& type) {
    type.Field("target", &ParticleAttraction::target);
    type.Field("speed", &ParticleAttraction::speed).AtLeast(0);
}

void ParticleAttraction::OnUpdate() {
    if (!target) return;
    for (Particle& particle : Get<ParticleEmitter>().Particles()) {
        // The step is speed times the frame's time: 100 and 0.02 seconds give 2 units.
        particle.position = Approach(particle.position, target->Position(), speed * Time::Delta());
    }
}

void ParticleAttraction::OnParticleCollision(SceneObject& other) {
    if (const auto player = other.Find<Player>()) player->AddScore(1, Position());
}

}  // namespace kelvarra
