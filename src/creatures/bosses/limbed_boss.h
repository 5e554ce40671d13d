#pragma once

#include "creatures/bosses/phased_boss.h"

namespace kelvarra {

class BossIntro;

/// A boss that keeps count of its own life, from the hits that its limbs report to `TakeDamage`.
class LimbedBoss : public PhasedBoss {
public:
    float totalLife = 0;
    /// `totalLife` as it starts.
    float maxLife = 0;
    /// How long it defends itself at the start of a phase.
    float shieldDuration = 0;
    Ref<BossIntro> intro;
    Clip defeatedClip;
    Clip destructionClip;
    /// Its cry, for a banner that has none of its own.
    Clip screechClip;
    BossDamagedEvent onDamaged;
    EventList<> onEncounterStarted;
    EventList<> onSecondPhase;
    EventList<> onThirdPhase;

    /// Ignored once it is defeated.
    void TakeDamage(Attack& attack);

    // For the events of its animations.
    virtual void Screech();
    void Groan() const;
    void HighImpact() const;
    void Disable() { Object().SetActive(false); }

    static void Describe(Schema<LimbedBoss>& type);

protected:
    void OnStart() override;
    void Harden() override;

    virtual void OnHit(Attack& attack) = 0;
    void ReportLife() const { onDamaged.Raise(totalLife, maxLife); }
    /// Raises the event of the phase that it has just entered.
    void ReportPhase() const;
    /// `ClaimDefeat`, with its last cry.
    void Succumb();
};

}  // namespace kelvarra
