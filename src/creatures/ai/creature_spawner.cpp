/*
 * Launches creatures from object pools at a steady interval, with one pool for each template of
 * the current difficulty. OnStart builds the pools, and a later change of difficulty does not
 * alter them. A coroutine then steps through pools and places until it is stopped or its duration
 * has passed. It ends at once when there are no pools, so StartSpawning has an effect only after
 * OnStart has filled them.
 */
#include "creatures/ai/creature_spawner.h"

#include "core/settings/game_settings.h"
#include "core/util/helper.h"
#include "engine/data/schema.h"
#include "engine/physics/rigid_body.h"
#include "engine/random.h"
#include "levels/effects/object_pooler.h"
#include "levels/level_manager.h"

namespace kelvarra {
namespace {

SceneObject& Release(ObjectPooler& pool, Vec2 position) {
    SceneObject& creature = *pool.GetPooledObject();
    // Placed before it is activated, so whatever runs on enabling already finds it in its new
    // position.
    creature.SetPosition(position);
    creature.SetActive(true);
    return creature;
}

}  // namespace

KV_REGISTER(CreatureSpawner, Component);

void CreatureSpawner::Describe(Schema<CreatureSpawner>& type) {
    type.Field("creaturesToSpawn", &CreatureSpawner::creaturesToSpawn);
    type.Field("hmCreatures", &CreatureSpawner::hmCreatures);
    type.Field("spawnTransforms", &CreatureSpawner::spawnTransforms);
    type.Field("target", &CreatureSpawner::target);
    type.Field("spawnForce", &CreatureSpawner::spawnForce);
    type.Field("spawnInterval", &CreatureSpawner::spawnInterval).AtLeast(0);
    type.Field("spawnDuration", &CreatureSpawner::spawnDuration).AtLeast(0);
    type.Field("spawnOnStart", &CreatureSpawner::spawnOnStart);
    type.Field("OnSpawn", &CreatureSpawner::OnSpawn);
    type.Operation("StartSpawning", &CreatureSpawner::StartSpawning);
    type.Operation("StopSpawning", &CreatureSpawner::StopSpawning);
    type.Operation("SpawnRandomCreature", &CreatureSpawner::SpawnRandomCreature);
}

void CreatureSpawner::OnStart() {
    for (const Ref<SceneObject>& kind : GameSettings::HardMode() ? hmCreatures : creaturesToSpawn) {
        pools.push_back(ObjectPooler::CreatePool(*kind, kind->Name(), LevelManager::Instance->Object(), true));
    }
    if (spawnOnStart) StartSpawning();
}

void CreatureSpawner::StartSpawning() {
    isSpawning = true;
    StartRoutine(Spawning());
}

void CreatureSpawner::StopSpawning() {
    isSpawning = false;
    // Ends a stream in the middle of its wait, where the flag alone would be noticed only after
    // the interval.
    StopAllRoutines();
}

// Does not raise OnSpawn, unlike Launch.
void CreatureSpawner::SpawnRandomCreature() {
    if (!pools.empty()) Release(*Random::Game().Pick(pools), Position());
}

Routine CreatureSpawner::Spawning() {
    // The divisions and remainders below need both lists to be non-empty.
    if (pools.empty() || spawnTransforms.empty()) co_return;
    float elapsed = 0;
    for (size_t turn = 0; isSpawning; ++turn) {
        const size_t places = spawnTransforms.size();
        // The pool changes after a full round of places. With 2 pools and 3 places, turns 0 to 2
        // use the first pool at each place, turns 3 to 5 the second, and turn 6 starts over.
        Launch(*pools[turn / places % pools.size()], *spawnTransforms[turn % places]);
        co_await Helper::GetWait(spawnInterval);
        elapsed += spawnInterval;
        // Checked after the wait and strictly: an interval of 1 and a duration of 3 give four
        // launches, as the sum first exceeds 3 at 4. The flag is shared, so a stream running
        // beside this one ends too.
        if (spawnDuration != 0 && elapsed > spawnDuration) isSpawning = false;
    }
}

void CreatureSpawner::Launch(ObjectPooler& pool, const SceneObject& place) {
    Random& random = Random::Game();
    RigidBody& body = Release(pool, place.Position()).Get<RigidBody>();
    // The untargeted direction is not normalised, so the strength of the push varies along with
    // its angle.
    const Vec2 direction = target ? Normalized(target->Position() - place.Position())
                                  : place.Up() + Vec2{random.Float(-1, 1), random.Float(-1, 1)};
    // Multiplying by the mass makes the speed gained independent of it: a value of 4 on a mass of
    // 3 is an impulse of 12, which adds a speed of 4 along a unit direction.
    body.AddImpulse(direction * spawnForce.GetRandomValue() * body.Mass());
    OnSpawn.Raise();
}

}  // namespace kelvarra
