#pragma once

#include <vector>

#include "creatures/behaviours/shark_behaviours.h"

namespace kelvarra {

/// Lights its lure and faces the player's fish until it sees it.
class AnglerIdle : public SharkIdle {
public:
    /// The glow of the lure.
    Ref<SceneObject> anglerEffect;
    Clip lureSFX;

    void StartBehavior() override;
    /// Unless it is on a chase already, it goes for a player's fish and flees anyone else.
    void OnAttacked(Attack& attack) override;

    static void Describe(Schema<AnglerIdle>& type);

private:
    void BehaviorAction() override;
};

/// Puts out its lure and sucks in all that it sees. It only uses its ability in hard mode.
class AnglerSeeking : public SweepingSeeking {
public:
    /// Where the suction leads; active while it lasts.
    Ref<SceneObject> forceOrigin;
    Ref<SceneObject> anglerEffect;
    float forcePower = 20;
    std::vector<Clip> sfx;

    void StartBehavior() override;
    void OnAttacked(Attack& attack) { SeekAttacker(attack); }

    static void Describe(Schema<AnglerSeeking>& type);

private:
    void Act(Vec2 target) override;
    void GiveUp() override;
};

/// Makes for the nearest of its hiding places, until something else changes its state.
class AnglerFleeing : public CreatureBehaviour {
public:
    std::vector<Ref<SceneObject>> points;
    Ref<SceneObject> closestPoint;
    Ref<SceneObject> forceOrigin;
    Ref<SceneObject> anglerEffect;

    void StartBehavior() override;

    static void Describe(Schema<AnglerFleeing>& type);

private:
    void BehaviorAction() override;
    void OnPlayerInVision() override;

    Ref<SceneObject> NearestPoint() const;
};

}  // namespace kelvarra
