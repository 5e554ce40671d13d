/*
 * Fills the labels that describe a run: time, progress, level name and record. `ProgressIndicator`
 * refreshes in every update, while the others write once when they are enabled or started and
 * don't follow later changes.
 */
#include "ui/hud/info/run_labels.h"

#include "core/levels/level.h"
#include "core/util/type_extensions.h"
#include "engine/data/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "levels/level_manager.h"
#include "levels/map/levels_map.h"
#include "player/player.h"

namespace kelvarra {

KV_REGISTER(TimerGUI, Component);
KV_REGISTER(ProgressIndicator, Component);
KV_REGISTER(LevelName, Component);
KV_REGISTER(RecordPanel, Component);

void TimerGUI::Describe(Schema<TimerGUI>& type) {
    type.Field("timeText", &TimerGUI::timeText).Required();
}

// The time is taken anew at each enabling and doesn't tick on. Without a `LevelManager` the label
// keeps its text.
void TimerGUI::OnEnable() {
    if (LevelManager::Instance) timeText->SetText(TypeExtensions::FloatToFormattedTime(Time::SinceSceneLoad()));
}

void ProgressIndicator::Describe(Schema<ProgressIndicator>& type) {
    type.Field("indicatorText", &ProgressIndicator::indicatorText).Required();
    type.Field("player", &ProgressIndicator::player);
}

void ProgressIndicator::OnUpdate() {
    // With neither a set fish nor a current one, the last text stays.
    if (const Ref<Player> fish = player ? player : Player::currentPlayer) {
        indicatorText->SetText(fish->getPlayerProgress());
    }
}

void LevelName::Describe(Schema<LevelName>& type) {
    type.Field("levelNumber", &LevelName::levelNumber).Required();
    type.Field("nameLocalize", &LevelName::nameLocalize).Required();
    type.Field("image", &LevelName::image).Required();
}

// Needs a `LevelManager` instance, but copes with one that has no level by leaving everything as
// it was laid out.
void LevelName::OnStart() {
    const Ref<Level> level = LevelManager::Instance->level;
    if (!level) return;
    nameLocalize->SetTerm(level->levelKey);
    const auto onMap = LevelsMap::LKMDict.find(level->levelKey);
    // An endless run, or a level whose key isn't on the map, leaves the number label untouched.
    if (!LevelManager::IsEndless() && onMap != LevelsMap::LKMDict.end()) levelNumber->SetText(onMap->second.number);
    // Without an icon the image keeps both its own sprite and its own colour.
    if (!level->icon) return;
    image->sprite = level->icon;
    image->color = level->iconColor;
}

void RecordPanel::Describe(Schema<RecordPanel>& type) {
    type.Field("recordScore", &RecordPanel::recordScore).Required();
    type.Field("recordTime", &RecordPanel::recordTime).Required();
}

void RecordPanel::OnStart() {
    const auto& row = LevelManager::levelProgress;
    // A missing row is tested first, since a level may have no progress to read; either case hides
    // the whole panel.
    if (!row || !row->isCompleted) return Object().SetActive(false);
    recordScore->SetText(row->bestScore);
    recordTime->SetText(TypeExtensions::FloatToFormattedTime(row->bestTime));
}

}  // namespace kelvarra
