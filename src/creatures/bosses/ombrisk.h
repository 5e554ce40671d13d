#pragma once

#include <functional>
#include <vector>

#include "creatures/bosses/phased_boss.h"

namespace kelvarra {

class BossIntro;
class Collider;
class CreatureLife;
class CreatureSpawner;
class Destructible;
class Echinidae;
class ParticleEmitter;
class RigidBody;
class StoneSpawner;

/// The great clam of the kelp. It is hurt through its tongue, which it keeps out while its brood swims about. At each
/// new phase it draws the tongue in, shakes the urchins from the walls, opens and drains the water into its maw, and
/// spits back what it swallowed.
class Ombrisk : public PhasedBoss {
public:
    /// Its first spawn point is where it spits from.
    Ref<CreatureSpawner> creatureSpawner;
    float spitTime = 1;
    float spitForce = 100;
    float timeOutFromShell = 10;
    float shellDuration = 10;
    Ref<Collider> mouthCollider;
    Ref<SceneObject> walls;
    Ref<SceneObject> cover;
    Ref<SceneObject> drain;
    Ref<ParticleEmitter> drainParticleEffects;
    /// Its current, which blows while it is open for bites.
    Ref<SceneObject> forceManipulator;
    /// The urchins on the walls, which it shakes down; those of the second phase are spat first.
    std::vector<Ref<Echinidae>> echinidaes;
    std::vector<Ref<Echinidae>> echinidaesSecondPhase;
    /// The second phase shakes down this many, and one more.
    int echinidaeFirstPhaseDrop = 5;
    /// The pearl in its shell, which every hit knocks towards `pearlPosition`.
    Ref<SceneObject> pearlPosition;
    Ref<RigidBody> pearlBody;
    Ref<SceneObject> tongue;
    Ref<SceneObject> shellPosition;
    Ref<SceneObject> outPosition;
    std::vector<Ref<Collider>> tongueColliders;
    Ref<StoneSpawner> stoneSpawner;
    BossDamagedEvent onOmbriskDamaged;
    Clip stoneWallSfx;
    Clip spitSFX;
    Clip consumeSFX;
    Ref<Animator> algaeAnimator;
    Ref<BossIntro> bossIntro;
    Ref<CreatureLife> life;
    /// Its spikes, in hard mode.
    Ref<ParticleEmitter> spikePS;
    bool encounterEnded = false;

    void OnDamaged(Destructible& destructible);
    /// Enters the phase that its life has reached, if that is a later one.
    void OnPhaseChange();
    /// Its brood comes out, unless a later phase has begun meanwhile.
    void FirstPhase();
    /// Each draws it into its shell; neither goes back to an earlier phase.
    void SecondPhase() { EnterShellPhase(Phase::Second); }
    void ThirdPhase() { EnterShellPhase(Phase::Third); }
    void OnDeath();
    void OnConsume(RigidBody& body);
    void SpitObject(Ref<RigidBody> body);

    static void Describe(Schema<Ombrisk>& type);

private:
    void Validate() const override;
    void Harden() override;
    void OnEncounter() override { StartRoutine(StartEncounterRoutine()); }

    Routine StartEncounterRoutine();
    void EnterShellPhase(Phase phase);
    Routine GoInsideShell();
    Routine DropEchinidaes();
    Routine SpitObjects();
    /// Spits the urchins of `list` from its front, one by one, while `keepOn` holds.
    Routine SpitAll(std::vector<Ref<Echinidae>> Ombrisk::* list, std::function<bool()> keepOn);
    void SpitAnimation();
    void ReportLife() const;
};

}  // namespace kelvarra
