#pragma once

#include <functional>

namespace kelvarra {

/// Video adverts that pay a reward.
class RewardedVideo {
public:
    virtual ~RewardedVideo() = default;

    virtual bool IsAvailable() const = 0;
    /// `done` is told, possibly on another thread, whether the video was watched to its end.
    virtual void Show(std::function<void(bool finished)> done) = 0;
};

}  // namespace kelvarra
