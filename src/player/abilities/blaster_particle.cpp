/*
 * Passes a particle's touch on as damage from the set attack, to objects that have a Destructible.
 */
#include "player/abilities/blaster_particle.h"

#include "core/sound/sound_manager.h"
#include "creatures/attacks/attack.h"
#include "creatures/life/destructible.h"
#include "engine/data/schema.h"

namespace kelvarra {

KV_REGISTER(BlasterParticle, Component);

void BlasterParticle::Describe(Schema<BlasterParticle>& type) {
    // OnCollision uses the attack without testing it.
    type.Field("attack", &BlasterParticle::attack).Required();
    type.Field("hitSFX", &BlasterParticle::hitSFX);
}

void BlasterParticle::OnCollision(SceneObject& other) {
    const auto destructible = other.Find<Destructible>();
    // Anything else is ignored, without even the hit sound.
    if (!destructible) return;
    SoundManager::PlayRandomSfx(hitSFX);
    destructible->TakeDamage(*attack);
}

}  // namespace kelvarra
