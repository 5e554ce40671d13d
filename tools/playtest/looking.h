#pragma once

#include "playtest/script.h"

// The commands that look at the game.

namespace kelvarra {

void ExpectProbe(GameRun& game, const Words& arguments);
void AwaitProbe(GameRun& game, const Words& arguments);
void PrintProbe(GameRun& game, const Words& arguments);
void PrintButtons(GameRun& game, const Words& arguments);
void TakeShot(GameRun& game, const Words& arguments);
/// A picture of a part of the world, or of a whole level, from a camera of its own and without the interface.
void TakeView(GameRun& game, const Words& arguments);

}  // namespace kelvarra
