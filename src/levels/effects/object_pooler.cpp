/*
 * Keeps one pool per key in the level manager and lends out inactive copies, adding one when none
 * is free and the pool can grow. Activating a copy is what marks it as taken, so callers must do
 * so before asking again.
 */
#include "levels/effects/object_pooler.h"

#include "engine/data/schema.h"
#include "levels/level_manager.h"

namespace kelvarra {

KV_REGISTER(ObjectPooler, Component);

Ref<ObjectPooler> ObjectPooler::CreatePool(SceneObject& obj, const std::string& key, SceneObject& poolParent,
                                           bool canGrow) {
    if (!LevelManager::Instance) return nullptr;
    // A reference, so the assignment below fills the map entry itself.
    Ref<ObjectPooler>& pool = LevelManager::Instance->ObjectPools[key];
    if (!pool) {
        pool = poolParent.Add<ObjectPooler>();
        pool->pooledObject = obj;
        pool->poolParent = poolParent;
        pool->canGrow = canGrow;
    }
    return pool;
}

Ref<SceneObject> ObjectPooler::GetPooledObject() {
    for (const Ref<SceneObject>& copy : pooledObjects) {
        if (copy && !copy->IsActive() && !copy->IsDestroyed()) return copy;
    }
    if (!canGrow || !pooledObject) return nullptr;
    return pooledObjects.emplace_back(pooledObject->Instantiate(poolParent.Get()));
}

}  // namespace kelvarra
