#pragma once

#include "playtest/script.h"

// The commands that arrange what no player can.

namespace kelvarra {

void SetPreference(GameRun& game, const Words& arguments);
void OwnCharacter(GameRun& game, const Words& arguments);
/// The active fish takes CHARACTER along as its friend, at that level of friendship.
void Befriend(GameRun& game, const Words& arguments);
void OpenLevel(GameRun& game, const Words& arguments);
/// Quits, damages a file of the save (`cloud/NAME` for one in the cloud folder), and boots again.
void SpoilSave(GameRun& game, const Words& arguments);
/// `full`: every file that the game writes stops growing, as on a full disk. `free` ends that.
void FillDisk(GameRun& game, const Words& arguments);
void GiveCurrency(GameRun& game, const Words& arguments);
void LoadSceneFile(GameRun& game, const Words& arguments);
void SpawnTemplate(GameRun& game, const Words& arguments);
void MoveObject(GameRun& game, const Words& arguments);
void EarnScore(GameRun& game, const Words& arguments);
void HurtFish(GameRun& game, const Words& arguments);
void CallOperation(GameRun& game, const Words& arguments);

}  // namespace kelvarra
