/*
 * Fills a panel with the level that the map's token stands on, and on a click opens that level's
 * star gate without asking for stars. The click first writes the unlocked row to the saves, then
 * starts a routine that swaps the panels and redraws the map node from that same row. Both steps
 * look the token's level up afresh and do nothing when there is none.
 */
#include "ui/stage/unlock_level_gui.h"

#include "core/flow/panels.h"
#include "core/saves/local_repository.h"
#include "engine/data/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "levels/map/levels_map.h"

namespace kelvarra {
namespace {

constexpr float kStepSeconds = 0.2f;

/// Marks the level's row of the normal mode, which is made if there is none.
LevelProgress StoreUnlocked(const std::string& levelKey) {
    LocalRepository& repository = LocalRepository::Instance();
    const auto stored =
        repository.First(Where(&LevelProgress::levelKey) == levelKey && Where(&LevelProgress::hardmode) == false);
    // An existing row is copied whole before the flag is set, so the other progress stored in it
    // survives the update.
    LevelProgress row = stored.value_or(LevelProgress());
    row.levelKey = levelKey;
    row.isStarUnlocked = true;
    stored ? repository.Update(row) : repository.Insert(row);
    return row;
}

// Takes its arguments by value, because the routine goes on after its caller has returned and a
// reference to the row would dangle after a wait.
Routine ShowUnlocked(Ref<MapLevel> node, LevelProgress row) {
    co_await Wait(kStepSeconds);
    panels::Hide(panels::kMainMenu, {"UnlockLevel"});
    panels::Show(panels::kMainMenu, {"Menu", "Settings", "Left Menu"});
    co_await Wait(kStepSeconds);
    node->UpdateState(row, false, false, node->level->actKey, false);
}

}  // namespace

KV_REGISTER(UnlockLevelGUI, Component);

void UnlockLevelGUI::Describe(Schema<UnlockLevelGUI>& type) {
    type.Field("icon", &UnlockLevelGUI::icon).Required();
    type.Field("bossName", &UnlockLevelGUI::bossName).Required();
    type.Field("adStatus", &UnlockLevelGUI::adStatus).Required();
    type.Operation("UnlockLevelClicked", &UnlockLevelGUI::UnlockLevelClicked);
}

void UnlockLevelGUI::OnEnable() {
    const Ref<MapLevel> node = LevelsMap::CharacterLevel;
    if (!node) return;
    bossName->SetTerm(node->Key());
    adStatus->SetTerm("PLAY AD");
    icon->sprite = node->level->icon;
}

void UnlockLevelGUI::UnlockLevelClicked() {
    // StoreUnlocked is evaluated as an argument, so the unlock is already saved before the first
    // wait of the routine.
    const Ref<MapLevel> node = LevelsMap::CharacterLevel;
    // Hosted by the map, since hiding the panel deactivates this object.
    if (node) LevelsMap::Instance->StartRoutine(ShowUnlocked(node, StoreUnlocked(node->Key())));
}

}  // namespace kelvarra
