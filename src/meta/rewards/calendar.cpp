/*
 * Runs the login calendar: the day tiles that pay, the home tile and the countdown labels. Two
 * pieces of shared state drive them: GameSettings::DayProgress, the number of the next day to
 * claim, and a RewardTimer that tells when it may be claimed. The views subscribe to the timer's
 * update and completion events and redraw from that state. A claim advances DayProgress, pays the
 * reward, resets the timer and then redraws its own tile.
 */
#include "meta/rewards/calendar.h"

#include <fmt/format.h>

#include "core/analytics/kv_analytics.h"
#include "core/saves/player_stats.h"
#include "core/settings/game_settings.h"
#include "core/sound/sound_manager.h"
#include "engine/animation/tween.h"
#include "engine/data/schema.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "meta/rewards/clam_reward.h"
#include "ui/widgets/reward_timer.h"

namespace kelvarra {
namespace {

constexpr float kPunch = 1;
constexpr float kPunchSeconds = 1;
constexpr int kPunchVibrato = 5;
constexpr float kPunchElasticity = 0.5f;

}  // namespace

// DayProgress names the next day, not the last one claimed. With 14 days, a value of 14 means the
// last day is still open, and claiming it gives 15, which ends the calendar.
bool IsCalendarFinished() {
    return GameSettings::DayProgress > kCalendarDays;
}

KV_REGISTER(DailyRewardGUI, Component);
KV_REGISTER(DailyButtonGUI, Component);
KV_REGISTER(DayRewardTimerGUI, Component);
KV_REGISTER(DailyEnergyGUI, Component);

void DailyRewardGUI::Describe(Schema<DailyRewardGUI>& type) {
    type.Field("reward", &DailyRewardGUI::reward).Required();
    type.Field("icon", &DailyRewardGUI::icon).Required();
    type.Field("background", &DailyRewardGUI::background).Required();
    type.Field("bubbleHighlight", &DailyRewardGUI::bubbleHighlight).Required();
    type.Field("rewardValue", &DailyRewardGUI::rewardValue).Required();
    type.Field("dayLabel", &DailyRewardGUI::dayLabel).Required();
    type.Field("completeColor", &DailyRewardGUI::completeColor);
    type.Field("activeColor", &DailyRewardGUI::activeColor);
    type.Field("button", &DailyRewardGUI::button).Required();
    type.Field("day", &DailyRewardGUI::day).Between(1, kCalendarDays);
    type.Field("timer", &DailyRewardGUI::timer).Required();
    type.Operation("ClaimReward", &DailyRewardGUI::ClaimReward);
}

// Only subscribes; the first drawing comes from OnEnable, which also redraws the tile whenever it
// is enabled again.
void DailyRewardGUI::OnStart() {
    // The timer stops ticking once it has run out, and says so.
    timer->onTimeUpdated.Subscribe(this, &DailyRewardGUI::Refresh);
    timer->onTimeCompleted.Subscribe(this, &DailyRewardGUI::Refresh);
}

void DailyRewardGUI::Refresh() {
    icon->sprite = reward->GetIcon();
    // A character shows its translated name, as a number would say nothing about it; other kinds
    // show their value, such as "+50".
    rewardValue->SetText(reward->type == RewardType::Character ? Translate(reward->rewardName)
                                                               : fmt::format("+{}", reward->value));
    // Cleared on each redraw and set again only if the day is claimable, so the highlight goes
    // away after a claim.
    bubbleHighlight->SetActive(false);
    dayLabel->SetText(day);
    const int next = GameSettings::DayProgress;
    const bool claimable = day == next && timer->IsTimeCompleted();
    // With DayProgress at 5, days 1 to 4 take the complete colour and day 5 takes the active one
    // once the timer has run out. Until then day 5, like the days after it, keeps the background
    // colour it already has.
    if (day < next) background->color = completeColor;
    if (claimable) {
        background->color = activeColor;
        bubbleHighlight->SetActive(true);
        Tween::PunchScale(background, kPunch, kPunchSeconds, kPunchVibrato, kPunchElasticity);
    }
    // Follows the same condition as ClaimReward, including the debug exception; the two must
    // change together.
    button->interactable = claimable || Engine::IsDebug();
}

void DailyRewardGUI::ClaimReward() {
    // Only the day that is due pays, and only once, however fast it is tapped. A debug build may claim any day.
    const bool due = day == GameSettings::DayProgress && timer->IsTimeCompleted();
    if (!due && !Engine::IsDebug()) return;
    SoundManager::PlayRandomSfx(reward->popSFX);
    // Advancing here is what closes the day: after day 5 is claimed, DayProgress is 6 and the due
    // test fails for that tile. ResetTimer then makes day 6 wait.
    GameSettings::DayProgress += 1;
    reward->GetReward(Object());
    timer->ResetTimer();
    Refresh();
    // Read after the increment, so claiming day 5 is reported as progress 6.
    const int progress = GameSettings::DayProgress;
    KVAnalytics::LogEvent("daily_retention_reward", {{"day_progress", progress},
                                                     {"total_stars", PlayerStats::GetTotalStars()},
                                                     {"levels_completed", PlayerStats::GetLevelsCompleted()}});
    KVAnalytics::SetUserProperty("daily_retention_reward", std::to_string(progress));
}

void DailyButtonGUI::Describe(Schema<DailyButtonGUI>& type) {
    type.Field("notification", &DailyButtonGUI::notification).Required();
    type.Field("timer", &DailyButtonGUI::timer).Required();
    type.Field("timeLabel", &DailyButtonGUI::timeLabel).Required();
    type.Field("readyText", &DailyButtonGUI::readyText).Required();
}

void DailyButtonGUI::OnStart() {
    timer->onTimeUpdated.Subscribe(this, &DailyButtonGUI::Refresh);
    timer->onTimeCompleted.Subscribe(this, &DailyButtonGUI::Refresh);
    Refresh();
}

// Hides the whole tile once the calendar is finished. Before that, the ready marks and the
// countdown exclude each other, and the time is formatted only while it is shown.
void DailyButtonGUI::Refresh() {
    if (IsCalendarFinished()) return Object().SetActive(false);
    const bool ready = timer->IsTimeCompleted();
    notification->SetActive(ready);
    readyText->SetActive(ready);
    timeLabel->Object().SetActive(!ready);
    if (!ready) timeLabel->SetText(timer->GetTimeLeftShortFormatted());
}

void DayRewardTimerGUI::Describe(Schema<DayRewardTimerGUI>& type) {
    // Optional here, unlike in the other calendar views, so OnStart and Refresh both test it.
    // Without a timer nothing is subscribed and the labels stay as they are set in the scene.
    type.Field("timer", &DayRewardTimerGUI::timer);
    type.Field("timeLabel", &DayRewardTimerGUI::timeLabel).Required();
    type.Field("longTimeFormat", &DayRewardTimerGUI::longTimeFormat);
    type.Field("readyText", &DayRewardTimerGUI::readyText).Required();
}

void DayRewardTimerGUI::OnStart() {
    if (!timer) return;
    timer->onTimeUpdated.Subscribe(this, &DayRewardTimerGUI::Refresh);
    timer->onTimeCompleted.Subscribe(this, &DayRewardTimerGUI::Refresh);
    Refresh();
}

void DayRewardTimerGUI::Refresh() {
    if (!timer) return;
    const bool ready = timer->IsTimeCompleted();
    readyText->SetActive(ready);
    timeLabel->Object().SetActive(!ready);
    if (!ready)
        timeLabel->SetText(longTimeFormat ? timer->GetTimeLeftLongFormatted() : timer->GetTimeLeftShortFormatted());
}

}  // namespace kelvarra
