/*
 * Holds a shooter at its distance: an acting tick either backs away from a target that is too
 * near, or turns to it and fires once enough time has built up.
 */
#include "creatures/behaviours/ranged_seeking.h"

#include "core/sound/sound_manager.h"
#include "creatures/ai/creature_ai.h"
#include "creatures/attacks/attack.h"
#include "engine/data/schema.h"
#include "engine/graphics/particles/particle_emitter.h"

namespace kelvarra {

KV_REGISTER(RangedSeeking, TimedBehaviour);

void RangedSeeking::Describe(Schema<RangedSeeking>& type) {
    type.Field("minRangeDistance", &RangedSeeking::minRangeDistance).AtLeast(0);
    type.Field("attackSpeed", &RangedSeeking::attackSpeed).AtLeast(0);
    type.Field("projectileCount", &RangedSeeking::projectileCount).AtLeast(1);
    type.Field("blaster", &RangedSeeking::blaster).Required();
    type.Field("sfx", &RangedSeeking::sfx);
    type.Operation("OnAttacked", &RangedSeeking::OnAttacked);
}

void RangedSeeking::Act(Vec2 target) {
    // Runs while backing away too, so a volley can be due as soon as there is room. With an
    // `attackSpeed` of 1 and ticks of 0.4, the third tick reaches 1.2 and fires.
    attackTime += lastActionInterval;
    if (glm::distance(Position(), target) < minRangeDistance) {
        TurnAway(target);
        SwimForward();
    } else {
        TurnToward(target);
        if (attackTime > attackSpeed) Shoot();
    }
}

void RangedSeeking::Shoot() {
    ai->Animate("Attack");
    SoundManager::PlayRandomSfx(sfx);
    blaster->Emit(projectileCount);
    attackTime = 0;
}

}  // namespace kelvarra
