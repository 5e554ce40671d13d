#pragma once

#include <vector>

#include "engine/audio/clip.h"
#include "engine/scene/component.h"

namespace kelvarra {

/// Keeps a set of stones out of sight and lets them fall from where they were placed, again and again.
class StoneSpawner : public Component {
public:
    std::vector<Ref<SceneObject>> stones;
    /// While it is set, its trigger drops nothing. Only data sets it.
    bool hasSpawned = false;
    Clip spawnSFX;
    /// The most stones that `SpawnStone` drops; 0 for all.
    int spawnCount = 0;
    // For `SpawnStoneRoutine`.
    float spawnInterval = 3;
    bool randomizePosition = true;

    /// Drops the waiting stones together.
    void SpawnStone();
    /// Drops the waiting stones one after another.
    Routine SpawnStoneRoutine();

    static void Describe(Schema<StoneSpawner>& type);

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void Rumble() const;

    std::vector<Vec2> _positions;
};

}  // namespace kelvarra
