/*
 * Shows a burst coloured and sized after a creature: takes a copy from the pool, writes the
 * creature's values into its two emitters, and only then activates and plays it.
 */
#include "levels/effects/effect_creature_death.h"

#include "creatures/life/creature_life.h"
#include "engine/data/schema.h"
#include "engine/graphics/particles/particle_emitter.h"

namespace kelvarra {

KV_REGISTER(EffectCreatureDeath, Effect);

void EffectCreatureDeath::Describe(Schema<EffectCreatureDeath>& type) {
    type.Field("clouds", &EffectCreatureDeath::clouds).Required();
    type.Field("root", &EffectCreatureDeath::root).Required();
}

void EffectCreatureDeath::StartEffect(const CreatureLife& creature) {
    const auto copy = TakeCopy<EffectCreatureDeath>();
    if (!copy) return;
    // A reused copy still holds the last creature's values, so each start writes them all.
    copy->clouds->maxCount = creature.scorePoints;
    copy->clouds->radius = creature.effectSize;
    copy->clouds->colorOverLife = creature.baseGradient;
    copy->root->colorOverLife = creature.baseGradient;
    copy->ShowAt(creature.Position());
    copy->root->Play();
}

}  // namespace kelvarra
