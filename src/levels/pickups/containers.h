#pragma once

#include <vector>

#include "engine/audio/clip.h"
#include "engine/scene/component.h"

namespace kelvarra {

class Destructible;

/// Lets all its items out where something was destroyed.
class ItemContainer : public Component {
public:
    /// Templates; empty entries are skipped.
    std::vector<Ref<SceneObject>> items;
    Clip dropClip;
    /// With `useRandomPosition`, each item drifts up to this far along each axis.
    float randomRange = 3;
    bool useRandomPosition = false;

    void DropItems(Destructible& destroyedObject) const;
    void DropItem(int index, Destructible& destroyedObject) const;

    static void Describe(Schema<ItemContainer>& type);
};

/// Throws each of its items out by chance, and makes it larger.
class RewardContainer : public Component {
public:
    /// Templates, each with a rigid body.
    std::vector<Ref<SceneObject>> items;
    Clip dropClip;
    float force = 5;
    /// In percent, for each item.
    float dropChance = 25;

    void DropItems(Destructible& destroyedObject) const;

    static void Describe(Schema<RewardContainer>& type);

private:
    void Validate() const override;
    void Throw(SceneObject& item) const;
};

}  // namespace kelvarra
