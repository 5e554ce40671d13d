#pragma once

#include "playtest/script.h"

namespace kelvarra {

/// Opens the level, or every level of the campaign, and fails unless the active fish can neither leave it nor be shut
/// in where it grew too big to get out, and can reach every pick-up that lies about.
void SurveyLevels(GameRun& game, const Words& arguments);

}  // namespace kelvarra
