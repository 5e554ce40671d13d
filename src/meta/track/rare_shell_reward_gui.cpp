/*
 * Trades a fixed number of rare shells for another currency and shows the balance held.
 * UpdateValue redraws that balance on start, on enable, when a rare shell balance changes and
 * after a trade. A tap ends either in a refusal, with a sound and a shake, or in a trade that
 * raises OnClaimReward last, once the payment and the redraw are done.
 */
#include "meta/track/rare_shell_reward_gui.h"

#include "core/sound/sound_manager.h"
#include "core/wallet/currency_manager.h"
#include "engine/animation/animator.h"
#include "engine/data/node.h"
#include "engine/data/schema.h"
#include "engine/ui/label.h"

namespace kelvarra {
namespace {

constexpr const char* kTradeTrigger = "trade";
constexpr const char* kItemName = "rare_shell";

}  // namespace

KV_REGISTER(RareShellRewardGUI, Component);

void RareShellRewardGUI::Describe(Schema<RareShellRewardGUI>& type) {
    type.Field("shellsRequired", &RareShellRewardGUI::shellsRequired).AtLeast(1);
    type.Field("rewardValue", &RareShellRewardGUI::rewardValue).AtLeast(1);
    type.Field("shellType", &RareShellRewardGUI::shellType);
    type.Field("rewardType", &RareShellRewardGUI::rewardType);
    type.Field("valueText", &RareShellRewardGUI::valueText).Required();
    type.Field("requirementText", &RareShellRewardGUI::requirementText).Required();
    type.Field("notification", &RareShellRewardGUI::notification).Required();
    type.Field("failSFX", &RareShellRewardGUI::failSFX);
    type.Field("successSFX", &RareShellRewardGUI::successSFX);
    type.Field("tradeSFX", &RareShellRewardGUI::tradeSFX);
    type.Field("animator", &RareShellRewardGUI::animator).Required();
    type.Operation("OnClaimRewardClick", &RareShellRewardGUI::OnClaimRewardClick);
    type.Operation("UpdateValue", &RareShellRewardGUI::UpdateValue);
}

// Used twice: Validate checks the data with it, and a click checks again before taking shells.
bool RareShellRewardGUI::CanPay(CurrencyType type) {
    return type == CurrencyType::Adapt || type == CurrencyType::Clam || type == CurrencyType::Gem;
}

void RareShellRewardGUI::Validate() const {
    Expect(CanPay(rewardType), "a `rewardType` of Adapt, Clam or Gem");
    animator->ExpectTrigger(kTradeTrigger);
}

void RareShellRewardGUI::OnStart() {
    UpdateValue();
    CurrencyManager::OnCurrencyChanged.Subscribe(this, [this](int, int, CurrencyType type) {
        // All three rare kinds pass, whichever one this desk takes; UpdateValue reads the balance
        // of its own `shellType`.
        if (type == CurrencyType::GoldShell || type == CurrencyType::GemShell || type == CurrencyType::PearlShell)
            UpdateValue();
    });
}

void RareShellRewardGUI::OnEnable() {
    // The price is written only here, so a change to `shellsRequired` shows after the next enable.
    requirementText->SetText(shellsRequired);
    UpdateValue();
}

void RareShellRewardGUI::UpdateValue() {
    const int balance = CurrencyManager::GetRareShellValue(shellType);
    valueText->SetText(balance);
    // Inclusive, like the check on click: with 10 required, a balance of 10 turns the notification
    // on and 9 does not.
    notification->SetActive(balance >= shellsRequired);
}

void RareShellRewardGUI::OnClaimRewardClick() {
    // The payment is checked before anything is taken: a desk that cannot pay keeps the player's shells.
    if (CurrencyManager::GetRareShellValue(shellType) < shellsRequired || !CanPay(rewardType)) {
        SoundManager::PlayRandomSfx(failSFX);
        // Further taps during a shake repeat the sound but not the movement.
        if (!shake_.IsPlaying()) shake_ = Tween::ShakePosition(valueText, 0.5f, {3, 3}, 10, 90, true);
        return;
    }
    // With the default amounts and 12 shells in hand, 2 are left, 1 gem is added and the
    // notification goes off.
    CurrencyManager::UseCurrency(shellsRequired, shellType, kItemName);
    animator->SetTrigger(kTradeTrigger);
    SoundManager::PlayRandomSfx(successSFX);
    SoundManager::PlayRandomSfx(tradeSFX);
    CurrencyManager::AddCurrency(rewardValue, Object(), rewardType, kItemName);
    UpdateValue();
    OnClaimReward.Raise();
}

}  // namespace kelvarra
