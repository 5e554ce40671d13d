#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace kelvarra {

/// Keeps a few of a set of scene objects switched on, bringing another back from time to time.
class RandomItemSpawner : public Component {
public:
    /// A note for the designer.
    std::string label;
    std::vector<Ref<SceneObject>> items;
    float spawnTime = 60;
    /// No item comes back this close to the player's fish.
    float spawnRange = 0;
    int itemCount = 3;
    bool disableOnStart = false;
    /// Items come back where they began.
    bool resetPosition = false;
    /// It begins with anything up to `itemCount` items.
    bool randomStartCount = false;
    // Items come back by themselves only with `startSpawning` and without `noRespawn`.
    bool noRespawn = false;
    bool startSpawning = true;

    /// Does nothing if it is spawning already.
    void StartSpawning();
    void DisableItems() const;
    /// Draws that many times, perhaps the same item again.
    void ActivateItemCount(int count) const;

    static void Describe(Schema<RandomItemSpawner>& type);

private:
    void OnWake() override;
    void OnStart() override;

    Routine Spawn();
    void Replenish() const;

    std::vector<Vec2> positions;
    RoutineHandle spawning_;
};

}  // namespace kelvarra
