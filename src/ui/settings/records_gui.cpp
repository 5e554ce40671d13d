/*
 * Fills the labels for records, totals, stars and time from saved data, and switches the tabs of
 * the reward panel. The displays read their values when they start or are enabled and copy them
 * into labels; only the totals also redraw later, on the passive stat event. The star and time
 * displays shake in the same way, each with a flag that drops a new shake until the running one
 * ends. The reward panel stores no open tab: a header click sets both panels and both tints
 * afresh.
 */
#include "ui/settings/records_gui.h"

#include <cmath>

#include "core/saves/local_repository.h"
#include "core/saves/player_stats.h"
#include "core/settings/game_settings.h"
#include "core/sound/sound_manager.h"
#include "core/util/type_extensions.h"
#include "core/wallet/currency_manager.h"
#include "engine/animation/tween.h"
#include "engine/data/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "meta/characters/character.h"
#include "meta/rewards/calendar.h"

namespace kelvarra {

KV_REGISTER(RecordPanelGUI, Component);

void RecordPanelGUI::Describe(Schema<RecordPanelGUI>& type) {
    type.Field("progressText", &RecordPanelGUI::progressText).Required();
    type.Field("scoreText", &RecordPanelGUI::scoreText).Required();
    type.Field("sizeText", &RecordPanelGUI::sizeText).Required();
    type.Field("shellText", &RecordPanelGUI::shellText).Required();
    type.Field("isDeep", &RecordPanelGUI::isDeep);
}

// The shell and progress labels come from the settings and are set before the saved row is looked
// up, so they are filled even when the mode has no row. In that case the method stops early, and
// the score and size labels keep the text they already had.
void RecordPanelGUI::OnStart() {
    const char* key = isDeep ? GameSettings::DeepLevel : GameSettings::KelvarraLevel;
    shellText->SetText(isDeep ? GameSettings::DeepShellRecord : GameSettings::ShellRecord);
    progressText->SetText(isDeep ? GameSettings::DeepProgressLevel : GameSettings::ProgressLevel);
    const auto row = LocalRepository::Instance().First(Where(&LevelProgress::levelKey) == std::string(key));
    if (!row) return;
    scoreText->SetText(row->bestScore);
    // Rounds to the nearest whole number; in the default rounding mode a half goes to the even
    // neighbour, so 2.5 shows as 2 and 3.5 as 4.
    sizeText->SetText(static_cast<int>(std::nearbyint(row->size)));
}

KV_REGISTER(StatsGUI, Component);

void StatsGUI::Describe(Schema<StatsGUI>& type) {
    type.Field("evolves", &StatsGUI::evolves);
    type.Field("score", &StatsGUI::score);
    type.Field("time", &StatsGUI::time);
    type.Field("stars", &StatsGUI::stars);
}

// The subscription lasts only while this is enabled, so the redraw here catches up with whatever
// changed in the meantime.
void StatsGUI::OnEnable() {
    Character::OnPassiveStatUpdated.SubscribeWhileEnabled(this, &StatsGUI::Redraw);
    Redraw();
}

// Each label is tested on its own, so a panel may wire up only some of them. The time depends on
// the difficulty in force, while the star total is asked for without one.
void StatsGUI::Redraw() const {
    if (time) time->SetText(TypeExtensions::FloatToFormattedTime(PlayerStats::GetTotalTime(GameSettings::HardMode())));
    if (score) score->SetText(CurrencyManager::AdaptPoints());
    if (stars) stars->SetText(PlayerStats::GetTotalStars());
    if (evolves) evolves->SetText(CurrencyManager::EnergyPoints());
}

namespace {

// Shared by text and icon, so both parts of a shake end together and the flag cleared by the
// text's tween holds for the icon too.
constexpr float kPunchSeconds = 0.5f;
constexpr float kStarPunch = 2.5f;
constexpr float kTimePunch = 1.5f;
constexpr float kTabSeconds = 0.3f;

}  // namespace

KV_REGISTER(StarfishGUI, Component);

void StarfishGUI::Describe(Schema<StarfishGUI>& type) {
    type.Field("starfishText", &StarfishGUI::starfishText).Required();
    type.Field("iconTransform", &StarfishGUI::iconTransform);
    type.Field("notifySFX", &StarfishGUI::notifySFX);
}

void StarfishGUI::OnEnable() {
    starfishText->SetText(PlayerStats::GetTotalStars());
    CurrencyManager::OnInsufficientCurrency.SubscribeWhileEnabled(this, &StarfishGUI::OnInsufficientCurrency);
}

// The sound comes before the flag is tested, so two refusals 0.2 s apart give two chimes but one
// shake. Shortages of other currencies are ignored.
void StarfishGUI::OnInsufficientCurrency(CurrencyType type) {
    if (type != CurrencyType::Star) return;
    SoundManager::PlayRandomSfx(notifySFX);
    if (isPlayingEffect) return;
    isPlayingEffect = true;
    // The flag is cleared from the text's tween because the text is required, while the icon may
    // be absent.
    Tween::PunchPosition(starfishText, kStarPunch, kPunchSeconds).Then(this, [this] { isPlayingEffect = false; });
    if (iconTransform) Tween::PunchPosition(iconTransform, kStarPunch, kPunchSeconds);
}

KV_REGISTER(TimeSpentGUI, Component);

void TimeSpentGUI::Describe(Schema<TimeSpentGUI>& type) {
    type.Field("starfishText", &TimeSpentGUI::starfishText).Required();
    type.Field("iconTransform", &TimeSpentGUI::iconTransform);
    type.Operation("AdaptNotifyEffect", &TimeSpentGUI::AdaptNotifyEffect);
}

void TimeSpentGUI::OnEnable() {
    starfishText->SetText(TypeExtensions::FloatToFormattedTime(PlayerStats::GetTotalTime(GameSettings::HardMode())));
}

// Does nothing while a shake is still running, so punches never pile up on the text.
void TimeSpentGUI::AdaptNotifyEffect() {
    if (isPlayingEffect) return;
    isPlayingEffect = true;
    Tween::PunchPosition(starfishText, kTimePunch, kPunchSeconds).Then(this, [this] { isPlayingEffect = false; });
    if (iconTransform) Tween::PunchPosition(iconTransform, kTimePunch, kPunchSeconds);
}

KV_REGISTER(RewardPanel, Component);

void RewardPanel::Describe(Schema<RewardPanel>& type) {
    type.Field("achievementPanel", &RewardPanel::achievementPanel).Required();
    type.Field("dailyPanel", &RewardPanel::dailyPanel).Required();
    type.Field("achievementHeaderImage", &RewardPanel::achievementHeaderImage).Required();
    type.Field("dailyHeaderImage", &RewardPanel::dailyHeaderImage).Required();
    type.Field("activeColor", &RewardPanel::activeColor);
    type.Field("inactiveColor", &RewardPanel::inactiveColor);
    type.Operation("AchievementHeaderClicked", &RewardPanel::AchievementHeaderClicked);
    type.Operation("DailyHeaderClicked", &RewardPanel::DailyHeaderClicked);
}

// Only the header is switched here; the panels stay as they were. The calendar is checked on
// enabling, so one finished while the panel is open keeps its header until the next time.
void RewardPanel::OnEnable() {
    // A calendar whose every day is paid is not offered any more, as its tile on home is gone too.
    dailyHeaderImage->Object().SetActive(!IsCalendarFinished());
}

void RewardPanel::AchievementHeaderClicked() {
    ShowTab(true);
}

void RewardPanel::DailyHeaderClicked() {
    ShowTab(false);
}

// Both panels take their state from the one flag, so exactly one is switched on. The panels swap
// at once, while the header colours fade over 0.3 s.
void RewardPanel::ShowTab(bool achievements) {
    achievementPanel->SetActive(achievements);
    dailyPanel->SetActive(!achievements);
    Tween::Tint(*achievementHeaderImage, achievements ? activeColor : inactiveColor, kTabSeconds);
    Tween::Tint(*dailyHeaderImage, achievements ? inactiveColor : activeColor, kTabSeconds);
}

}  // namespace kelvarra
