#pragma once

#include <vector>

#include "core/values/min_max_range.h"
#include "engine/scene/component.h"

namespace kelvarra {

class ObjectPooler;

/// Releases pooled creatures one by one: each kind in turn, from each of its places in turn.
class CreatureSpawner : public Component {
public:
    /// Templates, for normal and for hard mode.
    std::vector<Ref<SceneObject>> creaturesToSpawn;
    std::vector<Ref<SceneObject>> hmCreatures;
    std::vector<Ref<SceneObject>> spawnTransforms;
    /// What they are pushed towards; without one, roughly up from their place.
    Ref<SceneObject> target;
    /// The speed of that push.
    MinMaxRange spawnForce;
    float spawnInterval = 1;
    /// Seconds after which it stops by itself; 0 for never.
    float spawnDuration = 0;
    bool spawnOnStart = false;
    bool isSpawning = false;
    EventList<> OnSpawn;

    /// A second call starts a second stream beside the first.
    void StartSpawning();
    void StopSpawning();
    /// One creature of any of its kinds, at its own position and without a push.
    void SpawnRandomCreature();

    static void Describe(Schema<CreatureSpawner>& type);

private:
    void OnStart() override;

    Routine Spawning();
    void Launch(ObjectPooler& pool, const SceneObject& place);

    std::vector<Ref<ObjectPooler>> pools;
};

}  // namespace kelvarra
