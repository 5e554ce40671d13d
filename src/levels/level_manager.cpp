#include "levels/level_manager.h"

#include "engine/data/schema.h"

namespace kelvarra {

KV_REGISTER(LevelManager, Component);

void LevelManager::Describe(Schema<LevelManager>& type) {
    type.Field("canResurrect", &LevelManager::canResurrect);
    type.Field("isHomeLevel", &LevelManager::isHomeLevel);
    type.Field("isInfinityLevel", &LevelManager::isInfinityLevel);
    type.Field("isDeepLevel", &LevelManager::isDeepLevel);
    type.Field("isTimedLevel", &LevelManager::isTimedLevel);
    type.Field("startStandby", &LevelManager::startStandby);
}

void LevelManager::OnWake() {
    Instance = this;
}

}  // namespace kelvarra
