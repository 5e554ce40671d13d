/*
 * Adds up what the bubbles of a play brought and pays it out. Each OnBubblePop goes into a row
 * keyed by the reward's name; when the summary is enabled, DisplaySummary fills the labels and
 * Payout credits the rows one by one through Pay. OnAdBonus runs the same payout again over the
 * same rows. While paying_ is set the rows are frozen, and the next OnClamOpened removes them.
 */
#include "meta/clam/reward_summary_gui.h"

#include <algorithm>

#include "core/settings/game_settings.h"
#include "core/sound/sound_manager.h"
#include "core/wallet/currency_manager.h"
#include "engine/animation/tween.h"
#include "engine/data/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "meta/achievements/achievement.h"
#include "meta/clam/clam_controller.h"
#include "meta/clam/reward_bubble.h"
#include "meta/rewards/clam_reward.h"
#include "platform/device.h"

namespace kelvarra {
namespace {

constexpr float kRowGap = 0.5f;
constexpr float kRowPunch = 0.2f;
constexpr float kRowPunchSeconds = 0.3f;
constexpr int kRowVibrato = 3;
constexpr const char* kItemName = "home_clam_reward";

}  // namespace

KV_REGISTER(RewardRowGUI, Component);
KV_REGISTER(RewardSummaryGUI, Component);

void RewardRowGUI::Describe(Schema<RewardRowGUI>& type) {
    type.Field("nameLabel", &RewardRowGUI::nameLabel).Required();
    type.Field("valueLabel", &RewardRowGUI::valueLabel).Required();
    type.Field("icon", &RewardRowGUI::icon).Required();
}

// Needs the reward to be set, which AddRewardGUI does as soon as it makes a row.
void RewardRowGUI::Fill() const {
    nameLabel->SetTerm(reward->rewardName);
    valueLabel->SetText(static_cast<int>(sumValue));
    icon->sprite = reward->GetIcon();
}

void RewardSummaryGUI::Describe(Schema<RewardSummaryGUI>& type) {
    type.Field("summaryList", &RewardSummaryGUI::summaryList).Required();
    type.Field("rewardRow", &RewardSummaryGUI::rewardRow).Required();
    type.Field("defaultMusic", &RewardSummaryGUI::defaultMusic);
    type.Field("defaultMusicHM", &RewardSummaryGUI::defaultMusicHM);
    type.Field("gemAchievement", &RewardSummaryGUI::gemAchievement);
    type.Field("closeButton", &RewardSummaryGUI::closeButton).Required();
    type.Field("openButton", &RewardSummaryGUI::openButton).Required();
    type.Field("bonusButton", &RewardSummaryGUI::bonusButton).Required();
    type.Field("x2Bonus", &RewardSummaryGUI::x2Bonus).Required();
    type.Operation("OnAdBonus", &RewardSummaryGUI::OnAdBonus);
    type.Operation("PlayDefaultMusic", &RewardSummaryGUI::PlayDefaultMusic);
}

void RewardSummaryGUI::OnWake() {
    RewardBubble::OnBubblePop.Subscribe(this, &RewardSummaryGUI::AddRewardGUI);
    ClamController::OnClamOpened.Subscribe(this, &RewardSummaryGUI::ClearRewardRows);
}

void RewardSummaryGUI::AddRewardGUI(RewardBubble& bubble) {
    // The rows that are being paid stay as they are.
    if (paying_ || !bubble.reward) return;
    const std::string& name = bubble.reward->rewardName;
    // Rewards are matched by name, not by object, so two of the same name share a row, which keeps
    // the first one's icon and type.
    auto found = std::ranges::find(rewardRows, name, &decltype(rewardRows)::value_type::first);
    if (found == rewardRows.end()) {
        SceneObject& made = rewardRow->Instantiate(&*summaryList);
        made.SetActive(true);
        RewardRowGUI& row = made.Get<RewardRowGUI>();
        row.reward = bubble.reward;
        rewardRows.emplace_back(name, row);
        // Adding to the vector may move its storage and invalidates the end iterator held in
        // `found`, so it is taken anew.
        found = std::prev(rewardRows.end());
    }
    // A bubble that burst uncollected adds 0: gems of 3 and 5 and one lost make 8. A kind that was
    // only lost still gets its row.
    found->second->sumValue += bubble.value;
}

void RewardSummaryGUI::ClearRewardRows(float) {
    for (const auto& [name, row] : rewardRows) {
        if (row) row->Object().Destroy();
    }
    rewardRows.clear();
}

void RewardSummaryGUI::DisplaySummary() {
    bonusButton->SetActive(false);
    x2Bonus->SetActive(false);
    // Opens the bonus again for this summary; the button itself stays hidden until the payout is
    // through.
    bonusClaimed = false;
    for (const auto& [name, row] : rewardRows) row->Fill();
    StartRoutine(Payout());
}

void RewardSummaryGUI::OnAdBonus() {
    // paying_ keeps the second payout from overlapping the first, bonusClaimed rules out a third.
    // A row of 8 thus comes to 16 at most per summary.
    if (bonusClaimed || paying_) return;
    bonusClaimed = true;
    x2Bonus->SetActive(true);
    StartRoutine(Payout());
}

Routine RewardSummaryGUI::Payout() {
    // The loop below walks rewardRows across its waits, so the rows must neither grow nor be
    // cleared meanwhile. The flag turns new pops away and the buttons are blocked. All three are
    // restored only after the last row, so an early exit added here would have to restore them
    // too.
    paying_ = true;
    closeButton->interactable = false;
    openButton->interactable = false;
    for (const auto& [name, row] : rewardRows) {
        // The gap comes before each row, so three rows take 1.5 seconds.
        co_await Wait(kRowGap);
        Tween::PunchScale(row, kRowPunch, kRowPunchSeconds, kRowVibrato, 1);
        SoundManager::PlayRandomSfx(row->reward->popSFX);
        Pay(*row);
    }
    closeButton->interactable = true;
    openButton->interactable = true;
    paying_ = false;
    // The bonus is offered once a play has been paid, where a video can be shown.
    bonusButton->SetActive(!bonusClaimed && Device::Get().rewardedVideo->IsAvailable());
}

void RewardSummaryGUI::Pay(const RewardRowGUI& row) const {
    // Cuts off fractions just as Fill does, so the amount paid is the amount shown.
    const int amount = static_cast<int>(row.sumValue);
    const Ref<SceneObject> from = row.Object();
    switch (row.reward->type) {
        case RewardType::Adapts: return CurrencyManager::AddCurrency(amount, from, CurrencyType::Adapt, kItemName);
        case RewardType::Energy: return CurrencyManager::AddCurrency(amount, from, CurrencyType::Energy, kItemName);
        case RewardType::Gem:
            CurrencyManager::AddCurrency(amount, from, CurrencyType::Gem, kItemName);
            if (gemAchievement) gemAchievement->UpdateAchievement(amount, true);
            return;
        case RewardType::Clam: return CurrencyManager::AddCurrency(amount, from, CurrencyType::Clam, kItemName);
        case RewardType::Achievement:
            // The row holds the base type, and the achievement to advance is known only to the
            // derived reward; another type under this tag pays nothing.
            if (const Ref<AchievementReward> step = row.reward.As<AchievementReward>())
                step->achievement->UpdateAchievement(amount, true);
            return;
        // These kinds credit nothing here. Naming them instead of using a default lets a compiler
        // warn when a new kind is not handled.
        case RewardType::Character:
        case RewardType::Shell:
        case RewardType::Zone:
        case RewardType::FriendToken: return;
    }
}

void RewardSummaryGUI::PlayDefaultMusic() const {
    const Clip& music = GameSettings::HardMode() ? defaultMusicHM : defaultMusic;
    // Without a sound manager nothing is played.
    if (const Ref<SoundManager> sound = SoundManager::Existing()) sound->PlayMusic(music, true);
}

}  // namespace kelvarra
