#pragma once

#include <atomic>
#include <memory>

#include "engine/scene/component.h"

namespace kelvarra {

/// A button that pays a reward for watching a video. It hides itself on a device that has none to show.
class RewardAdAction : public Component {
public:
    EventList<> OnAdReward;

    void ActionButtonClicked();
    /// The reward is paid in the next frame.
    void OnRewarded() { viewing_->End(true); }
    void OnAdFailed() { viewing_->End(false); }

    static void Describe(Schema<RewardAdAction>& type);

private:
    /// Shared with the device, which may answer on another thread and after this component has gone.
    struct Viewing {
        void End(bool finished);

        std::atomic<bool> isLoading = false;
        std::atomic<bool> rewardedAdShown = false;
    };

    void OnStart() override;
    void OnUpdate() override;

    std::shared_ptr<Viewing> viewing_ = std::make_shared<Viewing>();
};

}  // namespace kelvarra
