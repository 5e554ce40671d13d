#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace kelvarra {

/// The copies of one template. A copy is in use while it is active, and is handed back by deactivating it.
class ObjectPooler : public Component {
public:
    Ref<SceneObject> pooledObject;
    bool canGrow = true;
    Ref<SceneObject> poolParent;
    /// Every copy ever made, the oldest first.
    std::vector<Ref<SceneObject>> pooledObjects;

    /// The level's pool of that key, which is made on `poolParent` if it is the first to be asked for.
    /// Empty in a scene without a level manager.
    static Ref<ObjectPooler> CreatePool(SceneObject& obj, const std::string& key, SceneObject& poolParent,
                                        bool canGrow);

    /// A free copy, or else a new one, which is already active if the template is. Empty if the pool cannot grow.
    Ref<SceneObject> GetPooledObject();
};

}  // namespace kelvarra
