#pragma once

#include "engine/audio/clip.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace kelvarra {

class Image;
class Label;

/// Counts a play of the giant clam down, and warns over its last seconds.
class ClamTimerClock : public Component {
public:
    static inline Event<> OnTimeOut;

    Ref<Label> timeLabel;
    Ref<Image> fill;
    /// Follows the fill, more slowly.
    Ref<Image> delayedFill;
    Clip tickSFX;
    Clip endSFX;
    Color defaultColor;
    Color lowTimeColor;
    bool isRunning = false;

    void StartTimer(float duration);
    /// Cuts the countdown short.
    void EndTime() { isRunning = false; }

    static void Describe(Schema<ClamTimerClock>& type);

private:
    void OnWake() override;
    Routine Countdown(float duration);
};

}  // namespace kelvarra
