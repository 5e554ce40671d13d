/*
 * Counts down the time allowed by the level's timed hard mode achievement, and hides itself when
 * no such achievement is open. The countdown runs as a routine from the start of the component and
 * ends by showing the fail icon. Separately, quest events are counted, and the third one swaps
 * both images for the badge.
 */
#include "ui/hud/quests/achievement_timer.h"

#include "core/levels/level.h"
#include "core/settings/game_settings.h"
#include "core/sound/sound_manager.h"
#include "engine/animation/tween.h"
#include "engine/data/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "levels/level_manager.h"
#include "levels/quests/quest.h"
#include "meta/achievements/achievement.h"

namespace kelvarra {

KV_REGISTER(AchievementTimer, Component);

namespace {

constexpr int kQuestsInALevel = 3;

Ref<Achievement> OpenRace() {
    const Ref<Level> level = LevelManager::Instance->level;
    if (!level || !GameSettings::HardMode()) return nullptr;
    const Ref<Achievement> race = level->achievementHM;
    // Null unless the achievement is a timed one that has yet to be earned, which OnStart takes as
    // the sign to hide.
    return race && race->type == AchievementType::Time && !race->IsCompleted() ? race : nullptr;
}

void Punch(Image& image) {
    Tween::PunchScale(image, 1, 0.5f);
}

}  // namespace

void AchievementTimer::Describe(Schema<AchievementTimer>& type) {
    type.Field("_backgroundImage", &AchievementTimer::_backgroundImage).Required();
    type.Field("_fillImage", &AchievementTimer::_fillImage).Required();
    type.Field("failIcon", &AchievementTimer::failIcon).Required();
    type.Field("_timeValue", &AchievementTimer::_timeValue).Required();
    type.Field("_badgeSprite", &AchievementTimer::_badgeSprite).Required();
    type.Field("_failSfx", &AchievementTimer::_failSfx);
}

void AchievementTimer::OnStart() {
    failIcon->Object().SetActive(false);
    const Ref<Achievement> race = OpenRace();
    if (!race) return Object().SetActive(false);
    Quest::OnQuestCompleted.Subscribe(this, &AchievementTimer::OnQuestCompleted);
    StartRoutine(CountDown(race->untilComplete));
}

void AchievementTimer::OnQuestCompleted(Quest& quest) {
    // Quest number 0 returns before the count is raised. Testing for exactly three swaps the
    // sprites once, and further quests change nothing.
    if (quest.questNumber == 0 || ++_questCompletedCount != kQuestsInALevel) return;
    for (const Ref<Image>& image : {_backgroundImage, _fillImage}) {
        image->sprite = _badgeSprite;
        Punch(*image);
    }
}

Routine AchievementTimer::CountDown(int seconds) {
    _timeValue->SetText(seconds);
    // The full time is already on the label, so the loop starts one lower and waits before each
    // update. With 60 seconds it shows 59 after the first wait and 0 after the sixtieth. With 0
    // seconds it is skipped, and so is the division by them.
    for (int left = seconds - 1; left >= 0; --left) {
        co_await Wait(1);
        _fillImage->fill = static_cast<float>(left) / seconds;
        _timeValue->SetText(left);
    }
    failIcon->Object().SetActive(true);
    Punch(*failIcon);
    SoundManager::PlayRandomSfx(_failSfx);
}

}  // namespace kelvarra
