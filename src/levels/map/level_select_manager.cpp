/*
 * Turns a choice on the map into a scene load: LevelsMap raises LevelSelected, the handler keeps
 * the node's key, and a later OnSelectClicked finds the level under that key in LKMDict. Since the
 * handlers are tied to the enabled state, choices made while this component is disabled are not
 * recorded.
 */
#include "levels/map/level_select_manager.h"

#include "core/settings/game_settings.h"
#include "engine/data/schema.h"
#include "engine/log.h"
#include "engine/scene/scenes.h"
#include "levels/map/levels_map.h"

namespace kelvarra {

KV_REGISTER(LevelSelectManager, Component);

void LevelSelectManager::Describe(Schema<LevelSelectManager>& type) {
    type.Operation("OnSelectClicked", &LevelSelectManager::OnSelectClicked);
    type.Operation("OnBackClicked", &LevelSelectManager::OnBackClicked);
}

void LevelSelectManager::OnEnable() {
    LevelsMap::LevelSelected.SubscribeWhileEnabled(
        this, [this](LevelsMap&, const LevelReachedEventArgs& args) { selectedLevelKey = args.mapLevel->Key(); });
    LevelsMap::LevelReached.SubscribeWhileEnabled(this, [](LevelsMap&, const LevelReachedEventArgs& args) {
        Log::Debug("Level {} reached.", args.mapLevel->Key());
    });
}

void LevelSelectManager::OnSelectClicked() const {
    const auto entry = LevelsMap::LKMDict.find(selectedLevelKey);
    // A key that LKMDict lacks, as before the first choice, loads no scene.
    if (entry == LevelsMap::LKMDict.end()) return Log::Debug("Could not load MapLevel");
    Scenes::Load(entry->second.level->levelSceneReference);
}

void LevelSelectManager::OnBackClicked() {
    Scenes::Load(GameSettings::Instance().homeSceneReference);
}

}  // namespace kelvarra
