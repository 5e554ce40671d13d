/*
 * Keeps the thresholds of a boss's phases, scales them and its attacks for hard mode, and turns a
 * life into the phase that it belongs to.
 */
#include "creatures/bosses/phased_boss.h"

#include "creatures/attacks/attack.h"
#include "engine/data/schema.h"

namespace kelvarra {

KV_REGISTER(PhasedBoss, Boss);

void PhasedBoss::Describe(Schema<PhasedBoss>& type) {
    type.Field("backgroundMusic", &PhasedBoss::backgroundMusic).Required();
    type.Field("secondPhaseLife", &PhasedBoss::secondPhaseLife).Above(0);
    type.Field("thirdPhaseLife", &PhasedBoss::thirdPhaseLife).Above(0);
    type.Field("lifeMultiplier", &PhasedBoss::lifeMultiplier).Above(0);
    type.Field("damageMultiplier", &PhasedBoss::damageMultiplier).Above(0);
}

void PhasedBoss::Harden() {
    // Scaled in place, so a second call would scale again: 10 becomes 50, then 250.
    secondPhaseLife *= lifeMultiplier;
    thirdPhaseLife *= lifeMultiplier;
    for (const Ref<Attack>& attack : Attacks) attack->damage *= damageMultiplier;
}

bool PhasedBoss::AdvancePhase(float life) {
    // With thresholds of 10 and 5, a life of 10 is already the second phase and 5 the third.
    const Phase reached = life <= thirdPhaseLife    ? Phase::Third
                          : life <= secondPhaseLife ? Phase::Second
                                                    : Phase::First;
    if (reached <= currentPhase) return false;
    currentPhase = reached;
    return true;
}

}  // namespace kelvarra
