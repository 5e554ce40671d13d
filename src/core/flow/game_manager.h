#pragma once

#include <string>

#include "core/flow/game_state.h"
#include "core/services/service.h"
#include "engine/data/resource_refs.h"

namespace kelvarra {

/// The game's flow: the run state, the home screen's view, pausing, slow motion and the change of scenes.
class GameManager : public Service<GameManager> {
public:
    /// The game time of a physics step, outside slow motion.
    static constexpr float kPhysicsStep = 0.03f;

    using StateChanged = Event<GameState>;
    /// The old view and the new one, even when they are the same.
    using ViewStateChanged = Event<ViewState, ViewState>;

    /// Raised last in every `SetState`.
    static inline StateChanged OnStateChanged;
    static inline ViewStateChanged OnViewStateChanged;

    /// The level completed last since the game was launched was a boss level.
    bool defeatedBoss = false;

    static GameState GetGameState() { return gameState_; }
    static ViewState GetViewState() { return viewState_; }
    /// Setting the current state again repeats its effects.
    static void SetState(GameState newState);
    static void SetViewState(ViewState newViewState);

    /// Stops the music and game time.
    static void PausGame();
    static void ContinueGame();

    /// Starts slow motion, and says so, only if `timeScale` is below the current one.
    bool SetTimeScale(float timeScale);
    /// A change of scene does this too: slow motion that its scene cut short would keep the next one's music low.
    void ResetTimeScale();

    /// Replaces the scene once the loading panel covers it; the new scene hides the panel. The name is for the log.
    void LoadScene(const SceneRef& sceneReference, const std::string& sceneName);
    /// Fades the music out, shows the loading panel and hides the screens.
    void TransitionEffect();
    /// Replaces the scene after a short wait, without a transition.
    Routine AsyncLoadScene(SceneRef scene);

    /// Whether the system's own question about tracking was put, which only iOS has.
    static bool ShowConsent();
    static void AuthorizationTrackingReceived(int status);

    static void Describe(Schema<GameManager>& type);

private:
    void OnServiceWake() override;

    static inline GameState gameState_ = GameState::Active;
    static inline ViewState viewState_ = ViewState::Home;

    bool _timeSlowed = false;
};

}  // namespace kelvarra
