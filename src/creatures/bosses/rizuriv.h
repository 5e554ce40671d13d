#pragma once

#include <vector>

#include "creatures/bosses/boss.h"

namespace kelvarra {

class BossIntro;
class Collider;
class CreatureAI;
class EffectEmoji;
class RizurivLife;

/// The leviathan of the trench, which took Lumi. Only a sea mine hurts it for real, and puts it to sleep for a while;
/// it hunts the fish down the trench, and when it falls far behind or gets far ahead it comes back out of the dark
/// near it.
class Rizuriv : public Boss {
public:
    /// Where it may come back out of the dark.
    std::vector<Ref<SceneObject>> spawnPositions;
    Ref<CreatureAI> ai;
    Ref<Collider> mouth;
    /// Shown while it sleeps, and after its end.
    Ref<SceneObject> sleepObject;
    /// What comes up first when it rises.
    Ref<SceneObject> rizurivObject;
    Ref<SceneObject> sleepVFX;
    /// Played as music: the hunt, and its sleep.
    Clip encounterSFX;
    Clip sleepingSFX;
    /// Its roar as it wakes.
    Clip rizurivSFX;
    Ref<BossIntro> bossIntro;
    /// Progress along the trench is counted from it.
    Ref<SceneObject> leftWall;
    Ref<EffectEmoji> angryEmoji;
    Ref<RizurivLife> life;
    /// Present in hard mode only, and not while it sleeps.
    std::vector<Ref<SceneObject>> enableObjects;

    bool isSleeping = false;
    bool encounterEnded = false;
    float sleepDuration = 5;
    /// Farther than this from the fish, it comes back nearer.
    float maxRange = 100;
    /// How far from the fish a spot must be, and how far from itself.
    float closestRange = 50;
    float checkInterval = 3;
    // For hard mode.
    float hmLife = 2;
    float hmDamage = 2;
    float actionTime = 0.4f;

    void SpawnCloserToTarget();
    /// Bound to its life's attacks.
    void OnAttacked(Attack& attack);
    /// Bound to its life's destruction.
    void EndEncounter();

    static void Describe(Schema<Rizuriv>& type);

private:
    void Validate() const override;
    void OnStart() override;
    void Harden() override;
    void OnEncounter() override;

    /// Its rising; the name is also the component's, whose way of starting a routine stays in use.
    Routine StartRoutine();
    using Component::StartRoutine;
    Routine CheckRangeRoutine();
    Routine SleepRoutine();
    void ShowBody(bool shown) const;
    float WallDistance(Vec2 position) const;
};

}  // namespace kelvarra
