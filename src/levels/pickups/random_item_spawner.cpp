/*
 * Switches a limited number of listed items on and brings spent ones back in cycles. `OnWake`
 * notes where each item stands and ties the cycle to the loading of the passives, while `OnStart`
 * makes the opening draw. Once started, `Spawn` calls `Replenish` every `spawnTime` seconds as
 * long as there is a current fish, and one call switches on at most one item.
 */
#include "levels/pickups/random_item_spawner.h"

#include <algorithm>

#include "engine/data/schema.h"
#include "engine/random.h"
#include "player/player.h"

namespace kelvarra {

KV_REGISTER(RandomItemSpawner, Component);

void RandomItemSpawner::Describe(Schema<RandomItemSpawner>& type) {
    type.Field("label", &RandomItemSpawner::label);
    type.Field("items", &RandomItemSpawner::items);
    type.Field("spawnTime", &RandomItemSpawner::spawnTime).AtLeast(0);
    type.Field("spawnRange", &RandomItemSpawner::spawnRange).AtLeast(0);
    type.Field("itemCount", &RandomItemSpawner::itemCount).AtLeast(0);
    type.Field("disableOnStart", &RandomItemSpawner::disableOnStart);
    type.Field("resetPosition", &RandomItemSpawner::resetPosition);
    type.Field("randomStartCount", &RandomItemSpawner::randomStartCount);
    type.Field("noRespawn", &RandomItemSpawner::noRespawn);
    type.Field("startSpawning", &RandomItemSpawner::startSpawning);
    type.Operation("StartSpawning", &RandomItemSpawner::StartSpawning);
    type.Operation("DisableItems", &RandomItemSpawner::DisableItems);
    type.Operation("ActivateItemCount", &RandomItemSpawner::ActivateItemCount);
}

// Positions share their index with `items`, so an empty slot gets a placeholder to keep the two
// lists aligned.
void RandomItemSpawner::OnWake() {
    // The fish may be spawned, and the first cycle run, before this has started.
    for (const Ref<SceneObject>& item : items) positions.push_back(item ? item->Position() : Vec2(0));
    if (startSpawning && !noRespawn) Player::OnPassivesLoaded.Subscribe(this, &RandomItemSpawner::StartSpawning);
}

void RandomItemSpawner::OnStart() {
    if (disableOnStart) DisableItems();
    itemCount = std::min(itemCount, static_cast<int>(items.size()));
    ActivateItemCount(itemCount);
}

void RandomItemSpawner::DisableItems() const {
    for (const Ref<SceneObject>& item : items) {
        if (item) item->SetActive(false);
    }
}

void RandomItemSpawner::ActivateItemCount(int count) const {
    if (items.empty()) return;
    if (randomStartCount) count = Random::Game().Int(0, count + 1);
    for (int drawn = 0; drawn < count; ++drawn) {
        if (const Ref<SceneObject>& item = Random::Game().Pick(items)) item->SetActive(true);
    }
}

// The loop in `Spawn` ends when it finds no current fish, so a later call can start a new one.
void RandomItemSpawner::StartSpawning() {
    if (Player::currentPlayer && !spawning_.IsRunning()) spawning_ = StartRoutine(Spawn());
}

Routine RandomItemSpawner::Spawn() {
    while (Player::currentPlayer) {
        Replenish();
        co_await Wait(spawnTime);
    }
}

void RandomItemSpawner::Replenish() const {
    std::vector<Ref<SceneObject>> spare;
    for (size_t i = 0; i < items.size(); ++i) {
        if (!items[i] || items[i]->IsActiveSelf()) continue;
        // Every inactive item goes back, drawn or not, so the distance below is measured from its
        // first position.
        if (resetPosition) items[i]->SetPosition(positions[i]);
        spare.push_back(items[i]);
    }
    // With 8 filled slots, 6 of them spare, and an `itemCount` of 3, 2 items are out and one more
    // may return; with 5 spare, 3 are out and none does.
    if (spare.empty() || std::ssize(items) - std::ssize(spare) >= itemCount) return;
    SceneObject& item = *Random::Game().Pick(spare);
    const float distance = glm::distance(item.Position(), Player::currentPlayer->Position());
    // If the drawn item is too close, no other is tried until the next cycle. A range of 0 turns
    // the check off.
    if (spawnRange == 0 || distance > spawnRange) item.SetActive(true);
}

}  // namespace kelvarra
