/*
 * Spawns copies of item templates at the position of a destroyed object. ItemContainer releases
 * its whole list, or one entry by index, and lets the copies drift to their targets.
 * RewardContainer rolls for each entry and hands the winners to Throw, which moves them according
 * to the kind of body they have. Neither keeps track of what it has spawned.
 */
#include "levels/pickups/containers.h"

#include "core/sound/sound_manager.h"
#include "creatures/life/destructible.h"
#include "engine/animation/tween.h"
#include "engine/data/schema.h"
#include "engine/physics/rigid_body.h"
#include "engine/random.h"

namespace kelvarra {

KV_REGISTER(ItemContainer, Component);
KV_REGISTER(RewardContainer, Component);

namespace {

constexpr float kDriftSeconds = 1;
constexpr float kThrowSeconds = 0.5f;
constexpr float kKinematicScale = 3;
constexpr float kDynamicScale = 1.5f;

// The axes are drawn separately, so a corner lies farther off than halfSide: with 3, up to about
// 4.2 away.
Vec2 InSquare(float halfSide) {
    return {Random::Game().Float(-halfSide, halfSide), Random::Game().Float(-halfSide, halfSide)};
}

}  // namespace

void ItemContainer::Describe(Schema<ItemContainer>& type) {
    type.Field("items", &ItemContainer::items);
    type.Field("dropClip", &ItemContainer::dropClip);
    type.Field("randomRange", &ItemContainer::randomRange).AtLeast(0);
    type.Field("useRandomPosition", &ItemContainer::useRandomPosition);
    type.Operation("DropItems", &ItemContainer::DropItems);
    type.Operation("DropItem", &ItemContainer::DropItem);
}

void ItemContainer::DropItems(Destructible& destroyedObject) const {
    for (int index = 0; index < std::ssize(items); ++index) DropItem(index, destroyedObject);
}

void ItemContainer::DropItem(int index, Destructible& destroyedObject) const {
    // An index outside the list throws, whereas an empty entry is passed over without a sound.
    const Ref<SceneObject>& item = items.at(index);
    if (!item) return;
    const Vec2 origin = destroyedObject.Position();
    const Vec2 target = useRandomPosition ? origin + InSquare(randomRange) : origin;
    Tween::Move(item->Instantiate(origin), target, kDriftSeconds).InGameTime();
    SoundManager::PlayRandomSfx(dropClip);
}

void RewardContainer::Describe(Schema<RewardContainer>& type) {
    type.Field("items", &RewardContainer::items);
    type.Field("dropClip", &RewardContainer::dropClip);
    type.Field("force", &RewardContainer::force).AtLeast(0);
    type.Field("dropChance", &RewardContainer::dropChance).AtLeast(0);
    type.Operation("DropItems", &RewardContainer::DropItems);
}

// Empty entries are not allowed here, unlike in ItemContainer, because DropItems uses each one
// without a test.
void RewardContainer::Validate() const {
    for (const Ref<SceneObject>& item : items) Expect(item && item->Find<RigidBody>(), "items with a RigidBody");
}

void RewardContainer::DropItems(Destructible& destroyedObject) const {
    for (const Ref<SceneObject>& item : items) {
        // Each item has its own roll, so one call may release all of them or none. At 25 about one
        // in four comes out, and at 100 none is held back.
        if (Random::Game().Float(0, 100) > dropChance) continue;
        Throw(item->Instantiate(destroyedObject.Position()));
        SoundManager::PlayRandomSfx(dropClip);
    }
}

// A kinematic body does not react to impulses, so it is moved by a tween instead. For it, force is
// the greatest distance from this container; for a dynamic body it is the greatest impulse along
// each axis.
void RewardContainer::Throw(SceneObject& item) const {
    RigidBody& body = item.Get<RigidBody>();
    if (body.kinematic) {
        Tween::Move(item, Position() + Random::Game().InCircle(force), kThrowSeconds).InGameTime();
    } else {
        body.AddImpulse(InSquare(force));
    }
    Tween::Scale(item, body.kinematic ? kKinematicScale : kDynamicScale, kThrowSeconds).InGameTime();
}

}  // namespace kelvarra
