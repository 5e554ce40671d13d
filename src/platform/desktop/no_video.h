#pragma once

#include "platform/rewarded_video.h"

namespace kelvarra {

/// The desktop shows no adverts.
class NoVideo final : public RewardedVideo {
public:
    bool IsAvailable() const override { return false; }
    void Show(std::function<void(bool finished)> done) override { done(false); }
};

}  // namespace kelvarra
