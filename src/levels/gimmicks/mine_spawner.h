#pragma once

#include "core/values/min_max_range.h"
#include "engine/scene/component.h"

namespace kelvarra {

class MineLife;

/// Launches mines along its up axis or at the player: at intervals, or each when the last has gone.
class MineSpawner : public Component {
public:
    Ref<MineLife> mine;
    /// The launch speed.
    MinMaxRange force;
    float spawnTime = 0;
    /// The fuse that its mines get.
    int mineLife = 10;
    bool isSpawning = true;
    /// A mine's countdown starts as it is launched.
    bool startTicking = true;
    bool onlyOneActiveMine = false;
    bool targetPlayer = false;
    /// Mines come forward from the launcher's depth, growing from 1 to `scale`.
    bool zDistanceEffect = false;
    float scale = 3;
    /// For the launcher's recoil and sound.
    EventList<> OnLaunched;

    /// The first mine comes after `spawnTime`.
    void StartSpawning();
    void StopSpawning();
    void StopAndDisable();
    /// Launches one mine.
    void InitiateMine();

    static void Describe(Schema<MineSpawner>& type);

private:
    void OnEnable() override;
    void OnDisable() override { StopSpawning(); }

    Routine KeepLaunching();
    Vec2 Aim() const;
    void BringForward(MineLife& launched) const;
};

}  // namespace kelvarra
