#pragma once

#include "engine/scene/component.h"

namespace kelvarra {

class CreatureAI;
class SpriteRenderer;

/// Stands in, unseen, for a creature that was put away, and brings it back on coming into view.
class SpawnPoint : public Component {
public:
    Ref<CreatureAI> ai;
    /// A transparent picture of the creature, which notices the camera.
    Ref<SpriteRenderer> sr;

    /// Revives the creature here unless it is active; goes away itself if the creature has.
    void SpawnAI();

    static void Describe(Schema<SpawnPoint>& type);

private:
    void OnEnable() override;
    void OnBecameVisible() override { SpawnAI(); }

    bool firstTime = true;
};

/// A trigger that revives the creature of every spawn point that enters it.
class SpawnRange : public Component {
private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace kelvarra
