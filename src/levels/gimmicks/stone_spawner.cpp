/*
 * Hides a set of stones at the start and remembers where they stood, then puts waiting ones back
 * into play. SpawnStone releases them in one go, SpawnStoneRoutine one per interval. Both loop
 * over _positions, which OnStart fills, so they do nothing before it has run. A stone is ready for
 * another drop once it is inactive again.
 */
#include "levels/gimmicks/stone_spawner.h"

#include "core/sound/sound_manager.h"
#include "engine/data/schema.h"
#include "engine/graphics/camera_follow.h"
#include "engine/random.h"
#include "levels/gimmicks/destroyer.h"

namespace kelvarra {

namespace {

bool IsWaiting(const Ref<SceneObject>& stone) {
    // A stone may have been destroyed since OnStart, hence the test for an empty reference.
    return stone && !stone->IsActiveSelf();
}

void Release(SceneObject& stone, Vec2 position) {
    // Moved while still inactive, so it never shows at its old place.
    stone.SetPosition(position);
    stone.SetActive(true);
    if (const auto destroyer = stone.Find<Destroyer>()) destroyer->DestroyOnTime();
}

}  // namespace

KV_REGISTER(StoneSpawner, Component);

void StoneSpawner::Describe(Schema<StoneSpawner>& type) {
    type.Field("stones", &StoneSpawner::stones);
    type.Field("hasSpawned", &StoneSpawner::hasSpawned);
    type.Field("spawnSFX", &StoneSpawner::spawnSFX);
    type.Field("spawnCount", &StoneSpawner::spawnCount);
    type.Field("spawnInterval", &StoneSpawner::spawnInterval).AtLeast(0);
    type.Field("randomizePosition", &StoneSpawner::randomizePosition);
    type.Operation("SpawnStone", &StoneSpawner::SpawnStone);
    type.Operation("SpawnStoneRoutine", &StoneSpawner::SpawnStoneRoutine);
}

void StoneSpawner::OnStart() {
    // Empty entries must go before the loop, which reads every stone. It also keeps stones and
    // _positions the same length, as the spawning loops index both with `i`.
    std::erase_if(stones, [](const auto& stone) { return !stone; });
    for (const Ref<SceneObject>& stone : stones) {
        stone->SetActive(false);
        _positions.push_back(stone->Position());
    }
}

void StoneSpawner::OnTriggerEnter(Collider&) {
    if (!hasSpawned) SpawnStone();
}

void StoneSpawner::SpawnStone() {
    Rumble();
    size_t placed = 0;
    for (size_t i = 0; i < _positions.size(); ++i) {
        if (!IsWaiting(stones[i])) continue;
        // Places are handed out in order, not by owner. If stone 1 is still out, stones 0 and 2
        // land on places 0 and 1.
        Release(*stones[i], _positions[placed++]);
        // `placed` is at least 1 here, so a spawnCount of 0 never matches and all waiting stones
        // drop.
        if (std::cmp_equal(placed, spawnCount)) break;
    }
}

Routine StoneSpawner::SpawnStoneRoutine() {
    size_t placed = 0;
    for (size_t i = 0; i < _positions.size(); ++i) {
        if (!IsWaiting(stones[i])) continue;
        Rumble();
        // A random pick may repeat a place. spawnCount plays no part here.
        Release(*stones[i], randomizePosition ? Random::Game().Pick(_positions) : _positions[placed++]);
        co_await Wait(spawnInterval);
    }
}

void StoneSpawner::Rumble() const {
    CameraFollow::ShakeMain(CameraShake::Light);
    SoundManager::PlayRandomSfx(spawnSFX);
}

}  // namespace kelvarra
