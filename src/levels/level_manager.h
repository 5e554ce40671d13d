#pragma once

#include <map>
#include <string>

#include "engine/scene/component.h"

namespace kelvarra {

class Level;
class ObjectPooler;

/// The one manager of a loaded level; the home scene has one too.
class LevelManager : public Component {
public:
    /// The manager of the loaded scene; empty in a scene without one.
    static inline Ref<LevelManager> Instance;
    /// The player's deaths on this level, over all its retries.
    static inline int DeathCount = 0;

    /// Found by their tags when the manager starts, if it has `setCameraWalls`.
    Ref<SceneObject> leftWall;
    Ref<SceneObject> rightWall;
    Ref<Level> level;
    bool canResurrect = true;
    bool isHomeLevel = false;
    /// An endless level, on which hard mode is never in force.
    bool isInfinityLevel = false;
    /// The Deep; set together with `isInfinityLevel`.
    bool isDeepLevel = false;
    bool isTimedLevel = false;
    /// The level opens with a cutscene: it starts on standby and without its music.
    bool startStandby = false;

    /// The level's pools by key; see `ObjectPooler::CreatePool`.
    std::map<std::string, Ref<ObjectPooler>> ObjectPools;

    static void Describe(Schema<LevelManager>& type);

private:
    void OnWake() override;
};

}  // namespace kelvarra
