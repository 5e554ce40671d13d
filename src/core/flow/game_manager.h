#pragma once

#include "core/flow/game_state.h"
#include "core/services/service.h"

namespace kelvarra {

/// The game's flow: the run state, the home screen's view, pausing and slow motion.
class GameManager : public Service<GameManager> {
public:
    /// Raised last in every `SetState`.
    static inline Event<GameState> OnStateChanged;
    /// The old view and the new one, even when they are the same.
    static inline Event<ViewState, ViewState> OnViewStateChanged;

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
    void ResetTimeScale();

    static void Describe(Schema<GameManager>& type);

private:
    void OnServiceWake() override;

    static inline GameState gameState_ = GameState::Active;
    static inline ViewState viewState_ = ViewState::Home;

    bool _timeSlowed = false;
};

}  // namespace kelvarra
