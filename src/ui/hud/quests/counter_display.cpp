/*
 * Draws one quest's advance as a filling image and a number that counts down. Waking subscribes to
 * the quest events, and starting draws whatever state the quest has already reached; after that
 * the events drive the display. Completion fills the image, clears the number and sets the
 * animator's trigger, while the change of sprite waits for the ChangeToStar operation.
 */
#include "ui/hud/quests/counter_display.h"

#include <algorithm>
#include <cmath>

#include "core/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/data/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "levels/level_manager.h"
#include "levels/quests/quest.h"

namespace kelvarra {

KV_REGISTER(CounterDisplay, QuestDisplay);

namespace {

constexpr const char* kCompletedTrigger = "QuestCompleted";

}  // namespace

void CounterDisplay::Describe(Schema<CounterDisplay>& type) {
    type.Field("fillImage", &CounterDisplay::fillImage).Required();
    type.Field("startImage", &CounterDisplay::startImage).Required();
    type.Field("starfishSprite", &CounterDisplay::starfishSprite).Required();
    type.Field("animator", &CounterDisplay::animator);
    type.Field("changeSFX", &CounterDisplay::changeSFX);
    type.Field("counterText", &CounterDisplay::counterText);
    type.Operation("ChangeToStar", &CounterDisplay::ChangeToStar);
}

void CounterDisplay::Validate() const {
    if (animator) animator->ExpectTrigger(kCompletedTrigger);
}

void CounterDisplay::OnWake() {
    Quest::OnQuestProgressed.Subscribe(this, &CounterDisplay::UpdateDisplay);
    Quest::OnQuestCompleted.Subscribe(this, &CounterDisplay::CompleteDisplay);
}

void CounterDisplay::OnStart() {
    startImage->color = startColor;
    fillImage->color = completedColor;
    // The quests are older than the interface.
    if (const Ref<Quest> quest = LevelManager::Instance->GetQuest(questNumber)) {
        quest->IsCompleted() ? CompleteDisplay(*quest) : UpdateDisplay(*quest);
    }
}

void CounterDisplay::UpdateDisplay(Quest& quest) {
    // A completed quest is left to CompleteDisplay; otherwise a late progress event could write a
    // number over the cleared label.
    if (!Follows(quest) || quest.IsCompleted()) return;
    // The comparison caps the fill at 1 and keeps a target of 0 from becoming the divisor. With
    // 1.5 of 5 done, the fill is 0.3 and the number below rounds 3.5 up to 4.
    fillImage->fill = quest.Progress() < quest.untilComplete ? quest.Progress() / quest.untilComplete : 1;
    if (!counterText) return;
    counterText->SetText(static_cast<int>(std::ceil(std::max(quest.untilComplete - quest.Progress(), 0.f))));
    // A punch still playing is left to finish, so quick successive events do not start overlapping
    // ones.
    if (!punch_.IsPlaying()) punch_ = Tween::PunchScale(counterText, 0.4f, 0.3f, 4);
}

void CounterDisplay::CompleteDisplay(Quest& quest) {
    if (!Follows(quest)) return;
    fillImage->fill = 1;
    if (animator) animator->SetTrigger(kCompletedTrigger);
    if (counterText) counterText->SetText("");
}

void CounterDisplay::ChangeToStar() {
    fillImage->sprite = starfishSprite;
    startImage->Object().SetActive(false);
    SoundManager::PlayRandomSfx(changeSFX);
}

}  // namespace kelvarra
