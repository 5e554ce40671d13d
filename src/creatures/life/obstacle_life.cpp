/*
 * Breaks an obstacle once per life: its death reports the blow if there was one, then takes the
 * object away and starts the effect where it stood.
 */
#include "creatures/life/obstacle_life.h"

#include "creatures/attacks/attack.h"
#include "engine/data/schema.h"
#include "levels/effects/effect_particle.h"

namespace kelvarra {

KV_REGISTER(ObstacleLife, Destructible);

void ObstacleLife::Describe(Schema<ObstacleLife>& type) {
    type.Field("obstacleDestroyedEffect", &ObstacleLife::obstacleDestroyedEffect);
}

void ObstacleLife::Destroyed(Ref<Attack> attack) {
    if (!ClaimDeath()) return;
    if (attack) OnAttacked.Raise(*attack);
    Vanish(attack);
    if (obstacleDestroyedEffect) obstacleDestroyedEffect->StartEffect(Position());
}

}  // namespace kelvarra
