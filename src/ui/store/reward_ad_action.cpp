/*
 * Starts a rewarded video on a click, lets the device report the outcome to the shared Viewing,
 * and raises OnAdReward from OnUpdate, so listeners run within the game's own frame.
 */
#include "ui/store/reward_ad_action.h"

#include "engine/data/schema.h"
#include "platform/device.h"

namespace kelvarra {

KV_REGISTER(RewardAdAction, Component);

void RewardAdAction::Describe(Schema<RewardAdAction>& type) {
    type.Field("OnAdReward", &RewardAdAction::OnAdReward);
    type.Operation("ActionButtonClicked", &RewardAdAction::ActionButtonClicked);
    type.Operation("OnRewarded", &RewardAdAction::OnRewarded);
    type.Operation("OnAdFailed", &RewardAdAction::OnAdFailed);
}

void RewardAdAction::Viewing::End(bool finished) {
    // Set before isLoading is released, so a new viewing cannot begin until this one's reward is
    // on record.
    if (finished) rewardedAdShown = true;
    isLoading = false;
}

void RewardAdAction::OnStart() {
    if (!Device::Get().rewardedVideo->IsAvailable()) Object().SetActive(false);
}

void RewardAdAction::ActionButtonClicked() {
    // Testing and setting in one step drops further clicks while a video is pending.
    if (viewing_->isLoading.exchange(true)) return;
    Device::Get().rewardedVideo->Show([viewing = viewing_](bool finished) { viewing->End(finished); });
}

void RewardAdAction::OnUpdate() {
    if (viewing_->rewardedAdShown.exchange(false)) OnAdReward.Raise();
}

}  // namespace kelvarra
