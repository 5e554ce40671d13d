/*
 * Runs one daily quest slot on an endless level, from loading its row to counting, showing and
 * storing it. Starting fetches the quest and its progress as a pair, draws the claimed, completed
 * or open state, and subscribes to deaths, pickups and changes of game state. Matching events
 * advance the copy of the row held in memory. That copy is written to the repository on completion
 * and at changes of game state, where a completion already stored takes precedence.
 */
#include "ui/hud/quests/daily_quest_gui.h"

#include "core/flow/game_manager.h"
#include "core/saves/local_repository.h"
#include "core/sound/sound_manager.h"
#include "creatures/life/creature_life.h"
#include "engine/data/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "levels/level_manager.h"
#include "levels/pickups/collectable.h"

namespace kelvarra {
namespace {

constexpr float kFillSeconds = 0.3f;

bool IsDeep() {
    return LevelManager::Instance && LevelManager::Instance->isDeepLevel;
}

}  // namespace

KV_REGISTER(DailyQuestGUI, Component);

void DailyQuestGUI::Describe(Schema<DailyQuestGUI>& type) {
    type.Field("questSlot", &DailyQuestGUI::questSlot).AtLeast(1);
    type.Field("questType", &DailyQuestGUI::questType);
    type.Field("progressText", &DailyQuestGUI::progressText).Required();
    type.Field("icon", &DailyQuestGUI::icon).Required();
    type.Field("completedIcon", &DailyQuestGUI::completedIcon).Required();
    type.Field("fillContainer", &DailyQuestGUI::fillContainer).Required();
    type.Field("fill", &DailyQuestGUI::fill).Required();
    type.Field("completedColor", &DailyQuestGUI::completedColor);
    type.Field("cooldownSprite", &DailyQuestGUI::cooldownSprite);
    type.Field("completedSFX", &DailyQuestGUI::completedSFX);
}

void DailyQuestGUI::OnStart() {
    completedIcon->SetActive(false);
    // Outside an endless level the pair stays empty and nothing is subscribed, which is why the
    // other methods test pair_ before they use it.
    if (!LevelManager::IsEndless()) return;
    pair_ = DailyQuestManager::Instance().GetDailyQuestPair(questSlot, questType, IsDeep());
    if (!pair_->DailyQuest) return Object().SetActive(false);
    const DailyQuestProgress& row = pair_->Progress;
    if (row.isClaimed) {
        fillContainer->SetActive(false);
        progressText->Object().SetActive(false);
        icon->sprite = cooldownSprite;
    } else {
        icon->sprite = pair_->DailyQuest->icon;
        // A quest completed earlier is shown without its sound.
        row.isCompleted ? CompleteQuest(false) : Refresh();
    }
    CreatureLife::OnDeath.Subscribe(this, [this](CreatureLife& creature) { UpdateProgress(creature); });
    Collectable::OnCollected.Subscribe(
        this, [this](Collectable& collectable, Vec2 position) { UpdateProgress(collectable, position); });
    GameManager::OnStateChanged.Subscribe(this, &DailyQuestGUI::SaveProgress);
}

// The order matters: the pair and its quest are tested before they are read. A completed or
// claimed row stops counting, and a quest counts only at its own depth.
bool DailyQuestGUI::IsCounting() const {
    return pair_ && pair_->DailyQuest && LevelManager::IsEndless() && !pair_->Progress.isCompleted &&
           !pair_->Progress.isClaimed && pair_->DailyQuest->isDeepQuest == IsDeep();
}

void DailyQuestGUI::UpdateProgress(CreatureLife& creature) {
    if (IsCounting() && creature.creatureKey == pair_->DailyQuest->questKey) Count();
}

void DailyQuestGUI::UpdateProgress(Collectable& collectable, Vec2) {
    // The collectable's type is compared only in a slot for shells, so a pickup cannot advance a
    // slot of another type.
    if (IsCounting() && questType == QuestType::Shell && collectable.type == pair_->DailyQuest->collectType) Count();
}

void DailyQuestGUI::Count() {
    DailyQuestProgress& row = pair_->Progress;
    ++row.progress;
    // With a target of 10, the ninth match only refreshes the display; the tenth completes the
    // quest and stores the row at once instead of waiting for a change of state.
    if (row.progress < pair_->DailyQuest->untilComplete) return Refresh();
    row.isCompleted = true;
    CompleteQuest(true);
    LocalRepository::Instance().Update(row);
}

void DailyQuestGUI::Refresh() {
    const int target = pair_->DailyQuest->untilComplete;
    progressText->SetText(target - pair_->Progress.progress);
    // With 5 of 20 done the label reads 15 and the fill moves to 0.25. The casts matter, since
    // dividing the integers would give 0 until the target is reached.
    Tween::To(*fill, &Image::fill, static_cast<float>(pair_->Progress.progress) / static_cast<float>(target),
              kFillSeconds);
}

void DailyQuestGUI::CompleteQuest(bool playSFX) {
    completedIcon->SetActive(true);
    fillContainer->SetActive(false);
    progressText->Object().SetActive(false);
    fill->color = completedColor;
    fill->fill = 1;
    if (playSFX) SoundManager::PlayRandomSfx(completedSFX);
}

void DailyQuestGUI::SaveProgress(GameState) {
    // A boss may have completed the row in the store meanwhile; that is not to be undone.
    if (!pair_ || !pair_->DailyQuest || pair_->Progress.isClaimed) return;
    // Slot and depth together identify the row, so the deep and the ordinary quest of one slot are
    // kept apart.
    const std::optional<DailyQuestProgress> stored =
        LocalRepository::Instance().First(Where(&DailyQuestProgress::questSlot) == pair_->Progress.questSlot &&
                                          Where(&DailyQuestProgress::isDeep) == pair_->Progress.isDeep);
    if (stored && stored->isCompleted && !pair_->Progress.isCompleted) {
        // Taking over the stored row also ends the counting, because IsCounting then finds it
        // completed.
        pair_->Progress = *stored;
        return CompleteQuest(false);
    }
    LocalRepository::Instance().Update(pair_->Progress);
}

}  // namespace kelvarra
