#pragma once

namespace kelvarra {

/// The state of the run. On `Standby` the level goes on with its controls hidden.
enum class GameState { Active, GameOver, Paused, LevelCompleted, Standby, Resurrect };

/// Which part of the home screen is shown: the menu, the level map or a full-screen page.
enum class ViewState { Home, Map, Screen };

}  // namespace kelvarra
