/*
 * Binds a level asset's fields to their names in the data, and looks up the player's stored result
 * for that level.
 */
#include "core/levels/level.h"

#include "core/saves/local_repository.h"
#include "core/settings/game_settings.h"
#include "engine/data/schema.h"
#include "meta/achievements/achievement.h"

namespace kelvarra {

KV_REGISTER(Level, Asset);

void Level::Describe(Schema<Level>& type) {
    // The one field that must be given, since GetProgress matches stored rows by it.
    type.Field("levelKey", &Level::levelKey).Required();
    type.Field("actKey", &Level::actKey);
    type.Field("googleLeaderboardId", &Level::googleLeaderboardId);
    type.Field("backgroundSFX", &Level::backgroundSFX);
    type.Field("revealSFX", &Level::revealSFX);
    type.Field("icon", &Level::icon);
    type.Field("border", &Level::border);
    type.Field("iconColor", &Level::iconColor);
    type.Field("borderColor", &Level::borderColor);
    type.Field("isBoss", &Level::isBoss);
    type.Field("starRequirement", &Level::starRequirement).AtLeast(0);
    type.Field("achievement", &Level::achievement);
    type.Field("achievementHM", &Level::achievementHM);
    type.Field("levelIndex", &Level::levelIndex).AtLeast(0);
    type.Field("levelSceneReference", &Level::levelSceneReference);
}

std::optional<LevelProgress> Level::GetProgress() const {
    // HardMode() is false while an endless level runs, whatever the flag says, so the lookup then
    // finds only a row stored with hardmode false. A level with no row in the difficulty in force
    // gives an empty result.
    return LocalRepository::Instance().First(Where(&LevelProgress::levelKey) == levelKey &&
                                             Where(&LevelProgress::hardmode) == GameSettings::HardMode());
}

}  // namespace kelvarra
