#pragma once

namespace kelvarra {

class GameRun;

/// Taps, drags, steers and presses keys at random for `seconds`, the same way for the same seed.
void LetMonkeyPlay(GameRun& game, float seconds);

}  // namespace kelvarra
