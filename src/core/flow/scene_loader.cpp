/*
 * Boots the game in a fixed order: settings, game manager, saves, then one of two routines that
 * wait briefly, see that the starter is claimed and load a scene. Saves that cannot be opened end
 * the boot at the error screen, and neither routine starts.
 */
#include "core/flow/scene_loader.h"

#include "core/flow/cannot_start.h"
#include "core/flow/game_manager.h"
#include "core/saves/local_repository.h"
#include "core/settings/game_settings.h"
#include "core/util/helper.h"
#include "engine/data/schema.h"
#include "engine/scene/scenes.h"
#include "meta/characters/character_manager.h"

namespace kelvarra {
namespace {

constexpr float kFirstRunSeconds = 0.3f;
constexpr float kLaterRunSeconds = 0.1f;

}  // namespace

KV_REGISTER(SceneLoader, Component);

void SceneLoader::Describe(Schema<SceneLoader>& type) {
    type.Field("character", &SceneLoader::character).Required();
}

void SceneLoader::OnStart() {
    GameSettings::Instance();
    // It starts analytics, which would otherwise miss the first level.
    GameManager::Instance();
    try {
        LocalRepository::Load();
    } catch (const StorageError& error) {
        return CannotStart::Show(error);
    }
    StartRoutine(GameSettings::IsFirstLoad() ? FirstRun() : LaterRun());
}

Routine SceneLoader::FirstRun() {
    co_await Helper::GetRealWait(kFirstRunSeconds);
    ClaimStarter();
    // Written only after the starter is claimed, so a launch cut short before this line takes the
    // first-run path again.
    GameSettings::FirstLoad = 1;
    Scenes::Load(GameSettings::Instance().firstLevelSceneReference);
}

Routine SceneLoader::LaterRun() {
    co_await Helper::GetRealWait(kLaterRunSeconds);
    // The preferences may have outlived a database that was beyond saving.
    ClaimStarter();
    Scenes::Load(GameSettings::Instance().homeSceneReference);
}

void SceneLoader::ClaimStarter() {
    // Both routines come through here, so a starter that is already claimed must be left alone.
    if (!character->IsClaimed()) CharacterManager::Instance().ClaimCharacter(*character, true);
}

}  // namespace kelvarra
