#pragma once

#include "creatures/bosses/boss.h"

namespace kelvarra {

enum class Phase { First, Second, Third };

/// Carries a boss's life and its greatest life to the banner.
using BossDamagedEvent = EventList<float, float>;

/// A boss that changes its ways twice as its life runs down. Its phases only move forward.
class PhasedBoss : public Boss {
public:
    Clip backgroundMusic;
    Phase currentPhase = Phase::First;
    /// The life at or below which the phase begins.
    float secondPhaseLife = 10;
    float thirdPhaseLife = 5;
    // For hard mode.
    float lifeMultiplier = 5;
    float damageMultiplier = 3;

    static void Describe(Schema<PhasedBoss>& type);

protected:
    /// Multiplies the thresholds and the damage; an override adds the life.
    void Harden() override;
    /// Enters the phase that belongs to `life`, and says so, if that is a later one than the current.
    bool AdvancePhase(float life);
    /// Of the second or the third phase.
    float ThresholdOf(Phase phase) const { return phase == Phase::Third ? thirdPhaseLife : secondPhaseLife; }
};

}  // namespace kelvarra
