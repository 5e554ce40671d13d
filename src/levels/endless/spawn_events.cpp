/*
 * Holds the endless spawn table and the two ways in which an entry puts its object into the level.
 * A spawner asks the table for the entries of its level, draws a count from the chosen one and
 * calls Spawn once per copy. Creatures come from the level's pool and have to be made ready again,
 * while stationary objects are new copies of the template.
 */
#include "levels/endless/spawn_events.h"

#include "creatures/ai/creature_ai.h"
#include "creatures/life/creature_life.h"
#include "engine/data/node.h"
#include "engine/data/schema.h"
#include "engine/physics/rigid_body.h"
#include "engine/random.h"
#include "levels/effects/object_pooler.h"
#include "levels/level_manager.h"

namespace kelvarra {

KV_REGISTER(SpawnEvent, Asset);
KV_REGISTER(SpawnCreature, SpawnEvent);
KV_REGISTER(SpawnStationary, SpawnEvent);
KV_REGISTER(SpawnEventConfiguration, Asset);

void SpawnEvent::Describe(Schema<SpawnEvent>& type) {
    type.Field("positionRange", &SpawnEvent::positionRange);
    type.Field("maxCount", &SpawnEvent::maxCount).AtLeast(1);
    type.Field("minCount", &SpawnEvent::minCount).AtLeast(1);
    type.Field("minLevel", &SpawnEvent::minLevel).AtLeast(1);
    type.Field("maxLevel", &SpawnEvent::maxLevel).AtLeast(1);
    type.Field("isActive", &SpawnEvent::isActive);
    type.Field("objectToSpawn", &SpawnEvent::objectToSpawn).Required();
}

void SpawnEvent::OnLoaded() {
    Expect(minCount <= maxCount, "a `minCount` no greater than `maxCount`");
    Expect(minLevel <= maxLevel, "a `minLevel` no greater than `maxLevel`");
}

// A minCount of 2 and a maxCount of 5 give 2, 3 or 4.
int SpawnEvent::DrawCount() const {
    // Up to but not including the most, as the table's authors count.
    return Random::Game().Int(minCount, maxCount);
}

void SpawnCreature::Describe(Schema<SpawnCreature>& type) {
    type.Field("spawnForce", &SpawnCreature::spawnForce);
}

Ref<SceneObject> SpawnCreature::Spawn(Vec2 position, float rotation) const {
    const Ref<LevelManager> level = LevelManager::Instance;
    if (!level) return nullptr;
    // The template's name is the key, so entries whose templates share a name share one pool.
    const Ref<ObjectPooler> pool =
        ObjectPooler::CreatePool(*objectToSpawn, objectToSpawn->Name(), level->Object(), true);
    const Ref<SceneObject> creature = pool ? pool->GetPooledObject() : nullptr;
    if (!creature) return nullptr;
    if (const Ref<CreatureLife> life = creature->Find<CreatureLife>()) {
        life->SetLife(life->MaxLife());
        // Back to the pool when it dies, so that a long run keeps reusing the same few.
        life->destroy = false;
    }
    if (const Ref<CreatureAI> ai = creature->Find<CreatureAI>()) {
        ai->ActivateCreature();
        ai->EnableAttacks(true);
    }
    // Placed before it is activated, so that a reused copy does not appear where it was last.
    creature->SetPosition(position);
    creature->SetRotation(rotation);
    creature->SetActive(true);
    if (const Ref<RigidBody> body = creature->Find<RigidBody>()) {
        Random& random = Random::Game();
        // Up is read after the turn, so the push follows the new heading. An up of (0, 1) gives x
        // from -1 to 1 and y from 0 to 2.
        const Vec2 push = creature->Up() + Vec2(random.Float(-1, 1), random.Float(-1, 1));
        // Times the mass, so that light and heavy creatures gain the same speed from the same
        // force.
        body->AddImpulse(push * spawnForce.GetRandomValue() * body->Mass());
    }
    return creature;
}

void SpawnStationary::Describe(Schema<SpawnStationary>& type) {
    type.Field("offset", &SpawnStationary::offset);
}

Ref<SceneObject> SpawnStationary::Spawn(Vec2 position, float rotation) const {
    SceneObject& placed = objectToSpawn->Instantiate(position, objectToSpawn->Rotation());
    // Along the way up that the template has, before it is turned.
    placed.SetPosition(position + placed.Up() * offset);
    // Turned last, or the offset would follow the drawn rotation. At (5, 5) with an up of (0, 1),
    // an offset of 2 puts it at (5, 7) whatever the rotation.
    placed.SetRotation(rotation);
    placed.SetActive(true);
    return placed;
}

void SpawnEventConfiguration::Describe(Schema<SpawnEventConfiguration>& type) {
    type.Field("spawnEvents", &SpawnEventConfiguration::spawnEvents);
}

std::vector<Ref<SpawnEvent>> SpawnEventConfiguration::GetSpawnEventsByLevel(int level) const {
    std::vector<Ref<SpawnEvent>> offered;
    for (const Ref<SpawnEvent>& event : spawnEvents)
        if (event && event->AppliesAt(level)) offered.push_back(event);
    return offered;
}

}  // namespace kelvarra
