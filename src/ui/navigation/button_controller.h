#pragma once

#include <string>

#include "core/cloud/sync_manager.h"
#include "engine/audio/clip.h"
#include "engine/data/resource_refs.h"
#include "engine/scene/component.h"

namespace kelvarra {

class Label;

/// What the buttons of the menus, the pause panel and the result screens do.
class ButtonController : public Component {
public:
    Ref<Label> energyCostLabel;
    /// The music of the closing credits.
    Clip outro;
    /// Hidden while a screenshot is shared.
    Ref<SceneObject> buttonPanel;
    /// The leaderboard that `ShowLeaderboard` opens.
    SyncManager::LeaderboardType type = SyncManager::LeaderboardType::Adventure;

    static void GameStateActive();
    static void GameStatePaused();

    /// Goes on from a result screen: to the next level, to the finale after the last, or else home.
    static void Continue();
    /// Starts the level again; does nothing outside one.
    static void Retry();
    static void LoadHomeScene();
    /// On the last level it starts the finale instead.
    static void LoadSceneByName(const SceneRef& sceneReference, const std::string& sceneName);
    void ShowOutro() const;

    /// Holds the camera on `transform`, for a full-screen page.
    static void LockMap(SceneObject& transform);
    static void UnlockMap();
    static void SetFieldOfView(float value);
    static void SetScreen();
    static void SetHomeViewState();
    static void SetHomeScreen(const std::string& screenClass);
    static void SetPreviousScreen();

    static void OpenShop();
    static void OpenURL(const std::string& url);
    static void OpenDiscordLink();
    static void OpenPrivacyLink();
    static void Rate();
    void ShowLeaderboard() const;
    static void ShowAllLeaderboards();
    /// The adventure's leaderboard of the difficulty in force.
    static void ShowAdventureLeaderboard();
    /// Shares a picture of the screen, with an invitation to the game.
    void ShareScreenshotWithText() const;

    static void Describe(Schema<ButtonController>& type);

private:
    void OnStart() override;
};

}  // namespace kelvarra
