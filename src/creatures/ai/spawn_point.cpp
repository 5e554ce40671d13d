/*
 * Keeps a put-away creature restorable from its place in the scene. Re-enabling the point, its
 * coming into view or its entering a SpawnRange all lead to SpawnAI, which moves the creature
 * here, activates it and restarts its behaviour.
 */
#include "creatures/ai/spawn_point.h"

#include "creatures/ai/creature_ai.h"
#include "creatures/ai/creature_behaviour.h"
#include "engine/data/schema.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/log.h"
#include "engine/physics/collider.h"

namespace kelvarra {

KV_REGISTER(SpawnPoint, Component);
KV_REGISTER(SpawnRange, Component);

void SpawnPoint::Describe(Schema<SpawnPoint>& type) {
    type.Field("ai", &SpawnPoint::ai);
    type.Field("sr", &SpawnPoint::sr);
    type.Operation("SpawnAI", &SpawnPoint::SpawnAI);
}

void SpawnPoint::OnEnable() {
    // The first enabling only clears the flag; the second and later ones spawn.
    if (!std::exchange(firstTime, false)) SpawnAI();
}

void SpawnPoint::SpawnAI() {
    if (!ai) return Object().Destroy();
    SceneObject& creature = ai->Object();
    if (creature.IsActive()) return;
    // Moved while still inactive, so that it never wakes at its old position.
    creature.SetPosition(Position());
    creature.SetActive(true);
    if (ai->IsRunning() && ai->activeBehavior) ai->activeBehavior->ExecuteBehavior();
}

void SpawnRange::OnTriggerEnter(Collider& other) {
    const Ref<SpawnPoint> point = other.Find<SpawnPoint>();
    if (!point) return;
    Log::Debug("{}", point->Path());
    point->SpawnAI();
}

}  // namespace kelvarra
