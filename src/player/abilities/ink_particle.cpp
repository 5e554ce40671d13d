/*
 * Stuns the creatures that its particles touch and keeps a handle to each stun, so that Release
 * can end them early.
 */
#include "player/abilities/ink_particle.h"

#include "creatures/creature.h"
#include "engine/data/schema.h"
#include "levels/effects/following_effects.h"
#include "player/ability_holds.h"

namespace kelvarra {

KV_REGISTER(InkParticle, Component);

void InkParticle::Describe(Schema<InkParticle>& type) {
    type.Field("stunEffect", &InkParticle::stunEffect);
}

void InkParticle::OnCollision(SceneObject& other) {
    const Ref<Creature> victim = other.Find<Creature>();
    if (!victim) return;
    stunnedCreatures.push_back(victim);
    // Finished stuns are dropped here, so the list does not grow with every touch.
    std::erase_if(stuns_, [](const RoutineHandle& stun) { return !stun.IsRunning(); });
    // The routine runs on the victim, not on the ink, so the ink needs the handle to stop it.
    stuns_.push_back(victim->StartRoutine(Stun(victim)));
}

Routine InkParticle::Stun(Ref<Creature> victim) const {
    const Hold stunned = Stunned(*victim, stunEffect);
    co_await Wait(kStunSeconds);
}

void InkParticle::Release() {
    for (RoutineHandle& stun : stuns_) stun.Stop();
    stuns_.clear();
    stunnedCreatures.clear();
}

}  // namespace kelvarra
