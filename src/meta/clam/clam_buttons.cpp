/*
 * Shows on the home tile when the next free clam is due and how many clams are owned, and opens a
 * clam on request. Both components read RewardManager and CurrencyManager afresh on each update,
 * and both listen for OnTimeUpdated and for changes of the Clam currency. ClamButtonGUI counts
 * down by itself between those events and calls UpdateTime once the free clam is due.
 * DailyClamValueGUI spends an owned clam before it claims the free one.
 */
#include "meta/clam/clam_buttons.h"

#include <fmt/format.h>

#include "core/settings/game_settings.h"
#include "core/util/helper.h"
#include "core/wallet/currency_manager.h"
#include "engine/data/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "meta/clam/clam_controller.h"
#include "meta/rewards/reward_manager.h"

namespace kelvarra {

KV_REGISTER(ClamButtonGUI, Component);
KV_REGISTER(DailyClamValueGUI, Component);

namespace {

bool FreeClamDue() {
    return RewardManager::Instance().IsDailyRewardAvailable();
}

}  // namespace

void ClamButtonGUI::Describe(Schema<ClamButtonGUI>& type) {
    type.Field("timeLeftLabel", &ClamButtonGUI::timeLeftLabel).Required();
    type.Field("valueLabel", &ClamButtonGUI::valueLabel).Required();
    type.Field("notification", &ClamButtonGUI::notification).Required();
    type.Field("readyMarker", &ClamButtonGUI::readyMarker).Required();
    type.Operation("InitTimer", &ClamButtonGUI::InitTimer);
    type.Operation("SetClamValue", &ClamButtonGUI::SetClamValue);
}

// The timer waits for timeInitiated; if that is still false, OnTimeUpdated starts it later. The
// badge does not wait.
void ClamButtonGUI::OnStart() {
    if (RewardManager::Instance().timeInitiated) InitTimer();
    SetClamValue();
    RewardManager::OnTimeUpdated.Subscribe(this, &ClamButtonGUI::InitTimer);
    CurrencyManager::OnCurrencyChanged.Subscribe(this, [this](int, int, CurrencyType type) {
        if (type == CurrencyType::Clam) SetClamValue();
    });
}

void ClamButtonGUI::OnEnable() {
    // A countdown stops while the tile is hidden; it picks up where the clock is now.
    if (RewardManager::Instance().timeInitiated) InitTimer();
}

// Can be called at any moment: it first resets the marker and label and stops the running
// countdown, so two never tick at once.
void ClamButtonGUI::InitTimer() {
    readyMarker->SetActive(false);
    timeLeftLabel->Object().SetActive(true);
    SetClamValue();
    StopAllRoutines();
    timerIsRunning = false;
    if (FreeClamDue()) {
        readyMarker->SetActive(true);
        timeLeftLabel->Object().SetActive(false);
        return;
    }
    const auto left = std::chrono::duration_cast<std::chrono::seconds>(RewardManager::Instance().TimeLeft());
    ShowTimeLeft(left);
    // A hidden tile gets its text but no routine; OnEnable calls this again.
    if (!Object().IsActive()) return;
    timerIsRunning = true;
    StartRoutine(Countdown(left));
}

// Shows only the largest unit that is not zero, cut rather than rounded: 5 h 59 min reads "5h", 59
// min 59 s reads "59m", 42 s reads "42s".
void ClamButtonGUI::ShowTimeLeft(std::chrono::seconds left) const {
    const std::chrono::hh_mm_ss clock(left);
    if (clock.hours().count() > 0) return timeLeftLabel->SetText(fmt::format("{}h", clock.hours().count()));
    if (clock.minutes().count() > 0) return timeLeftLabel->SetText(fmt::format("{}m", clock.minutes().count()));
    timeLeftLabel->SetText(fmt::format("{}s", clock.seconds().count()));
}

// `left` only feeds the label. The loop ends when RewardManager reports the reward as available,
// not when `left` reaches zero.
Routine ClamButtonGUI::Countdown(std::chrono::seconds left) {
    RewardManager& rewards = RewardManager::Instance();
    while (true) {
        ShowTimeLeft(left);
        co_await Helper::GetRealWait(1);
        left -= std::chrono::seconds(1);
        if (rewards.IsDailyRewardAvailable()) break;
    }
    timerIsRunning = false;
    SetClamValue();
    // Comes last because an OnTimeUpdated raised here would run InitTimer, which stops this
    // routine.
    rewards.UpdateTime();
}

// The "!" outranks the count: with 3 clams and a free one due the badge shows "!", and "3" once
// the free one is claimed, provided the tutorial has been shown. With nothing to open the badge is
// hidden, so its old text does not matter.
void ClamButtonGUI::SetClamValue() {
    if (FreeClamDue() || !GameSettings::ShownClamTutorial.Get()) {
        notification->SetActive(true);
        valueLabel->SetText("!");
    } else if (CurrencyManager::Clams() > 0) {
        notification->SetActive(true);
        valueLabel->SetText(CurrencyManager::Clams());
    } else {
        notification->SetActive(false);
    }
}

void DailyClamValueGUI::Describe(Schema<DailyClamValueGUI>& type) {
    type.Field("clamController", &DailyClamValueGUI::clamController).Required();
    type.Field("label", &DailyClamValueGUI::label).Required();
    type.Field("buttonImage", &DailyClamValueGUI::buttonImage).Required();
    type.Field("defaultBackground", &DailyClamValueGUI::defaultBackground);
    type.Operation("OnOpenClamClicked", &DailyClamValueGUI::OnOpenClamClicked);
    type.Operation("Refresh", &DailyClamValueGUI::Refresh);
}

void DailyClamValueGUI::OnStart() {
    RewardManager::OnTimeUpdated.Subscribe(this, &DailyClamValueGUI::Refresh);
    CurrencyManager::OnCurrencyChanged.Subscribe(this, [this](int, int, CurrencyType type) {
        if (type == CurrencyType::Clam) Refresh();
    });
    Refresh();
}

void DailyClamValueGUI::OnOpenClamClicked() {
    // A second tap while the clam is open opens nothing.
    if (!clamController->hasEnded) return;
    RewardManager& rewards = RewardManager::Instance();
    rewards.firstLoad = false;
    // With 2 owned clams and a free one due, the first two openings spend the owned clams and the
    // third claims the free one.
    if (CurrencyManager::ValidateClams(1, false)) {
        CurrencyManager::UseCurrency(1, CurrencyType::Clam, "home_clam_open");
        clamController->OpenClam();
    } else if (rewards.IsDailyRewardAvailable()) {
        buttonImage->sprite = defaultBackground;
        rewards.ClaimDailyReward();
        clamController->OpenClam();
    } else {
        CurrencyManager::ValidateClams(1, true);
    }
}

void DailyClamValueGUI::Refresh() {
    // Matches the order in OnOpenClamClicked: "Free" appears only when the next tap would not
    // spend an owned clam.
    const bool free = FreeClamDue() && CurrencyManager::Clams() <= 0;
    label->SetTerm(free ? "Free" : "Open Clam");
}

}  // namespace kelvarra
