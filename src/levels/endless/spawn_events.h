#pragma once

#include <vector>

#include "core/values/min_max_range.h"
#include "engine/data/asset.h"
#include "engine/math/geometry.h"
#include "engine/scene/ref.h"

namespace kelvarra {

class SceneObject;

/// One entry of an endless level's spawn table: what comes, how many at once, and in which levels.
class SpawnEvent : public Asset {
public:
    /// Scales the spawner's scatter radius.
    MinMaxRange positionRange{1, 1};
    int maxCount = 1;
    int minCount = 1;
    /// The endless levels in which it comes, both included.
    int minLevel = 1;
    int maxLevel = 1;
    bool isActive = true;
    Ref<SceneObject> objectToSpawn;

    /// Whether it comes in `level`.
    bool AppliesAt(int level) const { return isActive && minLevel <= level && level <= maxLevel; }
    /// How many come this time.
    int DrawCount() const;
    /// Places a copy, rotated by `rotation` degrees, and returns it.
    virtual Ref<SceneObject> Spawn(Vec2 position, float rotation) const = 0;

    static void Describe(Schema<SpawnEvent>& type);

private:
    void OnLoaded() override;
};

/// A creature from the level's pool, pushed off in a random direction.
class SpawnCreature : public SpawnEvent {
public:
    MinMaxRange spawnForce;

    Ref<SceneObject> Spawn(Vec2 position, float rotation) const override;

    static void Describe(Schema<SpawnCreature>& type);
};

/// A new object that stays where it is put, `offset` along its up.
class SpawnStationary : public SpawnEvent {
public:
    float offset = 0;

    Ref<SceneObject> Spawn(Vec2 position, float rotation) const override;

    static void Describe(Schema<SpawnStationary>& type);
};

/// An endless level's spawn table.
class SpawnEventConfiguration : public Asset {
public:
    std::vector<Ref<SpawnEvent>> spawnEvents;

    /// The entries that come in `level`, in the table's order.
    std::vector<Ref<SpawnEvent>> GetSpawnEventsByLevel(int level) const;

    static void Describe(Schema<SpawnEventConfiguration>& type);
};

}  // namespace kelvarra
