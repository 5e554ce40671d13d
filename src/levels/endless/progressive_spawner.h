#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace kelvarra {

class SpawnEvent;
class SpawnEventConfiguration;

/// An area of an endless level that scatters what its table offers around itself when the player swims in,
/// and then rests for a while.
class ProgressiveSpawner : public Component {
public:
    /// The level whose entries `activeEvents` holds.
    int currentLevel = -1;
    float spawnTime = 10;
    float radius = 10;
    /// A fish that arrives this close, as when it is placed there, brings nothing.
    float playerRadius = 5;
    bool isActive = true;
    Ref<SpawnEventConfiguration> sec;
    std::vector<Ref<SpawnEvent>> activeEvents;

    void SpawnCreature();
    Routine RespawnTime();

    static void Describe(Schema<ProgressiveSpawner>& type);

private:
    void OnTriggerEnter(Collider& other) override;
    /// Removes what it placed that has since been taken.
    void ClearTaken();

    /// The objects that it made new, rather than took from a pool.
    std::vector<Ref<SceneObject>> placed_;
};

}  // namespace kelvarra
