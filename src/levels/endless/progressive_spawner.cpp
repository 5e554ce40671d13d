/*
 * When the player enters its area from far enough away, it picks one entry of the spawn table for
 * the current endless level and places a drawn number of copies around itself, then rests for
 * spawnTime seconds. The entries are looked up again only when the level has changed. Objects it
 * made new are remembered, so that those since hidden can be destroyed before the next batch.
 */
#include "levels/endless/progressive_spawner.h"

#include <chrono>

#include "engine/data/schema.h"
#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/random.h"
#include "engine/time.h"
#include "levels/endless/infinity_manager.h"
#include "levels/endless/spawn_events.h"
#include "player/player.h"

namespace kelvarra {
namespace {

/// The millisecond of the engine's calendar, so that a replayed run draws the same.
uint64_t MillisecondNow() {
    const auto sinceEpoch = std::chrono::duration_cast<std::chrono::milliseconds>(Time::Calendar().time_since_epoch());
    return static_cast<uint64_t>(sinceEpoch.count() % 1000);
}

}  // namespace

KV_REGISTER(ProgressiveSpawner, Component);

void ProgressiveSpawner::Describe(Schema<ProgressiveSpawner>& type) {
    type.Field("spawnTime", &ProgressiveSpawner::spawnTime).AtLeast(0);
    type.Field("radius", &ProgressiveSpawner::radius).AtLeast(0);
    type.Field("playerRadius", &ProgressiveSpawner::playerRadius).AtLeast(0);
    type.Field("isActive", &ProgressiveSpawner::isActive);
    type.Field("sec", &ProgressiveSpawner::sec).Required();
    type.Operation("SpawnCreature", &ProgressiveSpawner::SpawnCreature);
}

void ProgressiveSpawner::OnTriggerEnter(Collider& other) {
    if (!isActive || !other.Object().HasTag("Player")) return;
    const Ref<Player> fish = Player::currentPlayer;
    // Leaves before the rest begins, so the next entry can still bring something.
    if (!fish || glm::distance(fish->Position(), Position()) <= playerRadius) return;
    SpawnCreature();
    StartRoutine(RespawnTime());
}

Routine ProgressiveSpawner::RespawnTime() {
    isActive = false;
    co_await Wait(spawnTime);
    isActive = true;
}

void ProgressiveSpawner::SpawnCreature() {
    const int level = InfinityManager::Instance ? InfinityManager::Instance->levelIndex : 1;
    if (level != currentLevel) {
        currentLevel = level;
        activeEvents = sec->GetSpawnEventsByLevel(level);
    }
    if (activeEvents.empty()) return;
    Log::Debug("spawning...");
    Random& random = Random::Game();
    // This reseeds the shared generator itself, and DrawCount and the creature's push draw from it
    // too, so they follow from the same millisecond.
    random = Random(MillisecondNow());
    // The upper bound is left out: three entries give 0, 1 or 2.
    const int index = random.Int(0, static_cast<int>(activeEvents.size()));
    const SpawnEvent& event = *activeEvents[index];
    Log::Debug("rnd: {} : {}", index, event.objectToSpawn->Name());
    ClearTaken();
    // The name needs its namespace, because the method of the same name hides the class here.
    const bool isPooled = dynamic_cast<const kelvarra::SpawnCreature*>(&event) != nullptr;
    for (int count = event.DrawCount(); count > 0; --count) {
        const Vec2 scatter = random.InCircle() * radius * event.positionRange.GetRandomValue();
        const Ref<SceneObject> made = event.Spawn(Position() + scatter, random.Float(0, 360));
        // A pooled creature that died is also inactive but waits for reuse, so ClearTaken must not
        // get hold of it.
        if (made && !isPooled) placed_.push_back(made);
    }
}

void ProgressiveSpawner::ClearTaken() {
    // A shell that has been picked up only hides, and a long run would gather thousands.
    std::erase_if(placed_, [](const Ref<SceneObject>& made) {
        if (made && !made->IsActive()) made->Destroy();
        return !made || !made->IsActive();
    });
}

}  // namespace kelvarra
