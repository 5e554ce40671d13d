/*
 * Shows a play's remaining seconds and reports when they are over. OnClamOpened starts the
 * countdown, which updates the label and both fills once a second until it reaches zero or EndTime
 * clears isRunning. Either way it raises OnTimeOut, on which ClamController ends the play; the
 * OnClamRewardEnded that follows only clears the flag again, so the circle of events stops there.
 */
#include "meta/clam/clam_timer_clock.h"

#include "core/sound/sound_manager.h"
#include "engine/animation/tween.h"
#include "engine/data/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "meta/clam/clam_controller.h"

namespace kelvarra {
namespace {

constexpr float kStepSeconds = 0.3f;
constexpr float kDelayedSeconds = 0.6f;
constexpr float kPunch = 0.1f;
constexpr int kPunchVibrato = 2;
constexpr float kLowTime = 3;

}  // namespace

KV_REGISTER(ClamTimerClock, Component);

void ClamTimerClock::Describe(Schema<ClamTimerClock>& type) {
    type.Field("timeLabel", &ClamTimerClock::timeLabel).Required();
    type.Field("fill", &ClamTimerClock::fill).Required();
    type.Field("delayedFill", &ClamTimerClock::delayedFill).Required();
    type.Field("tickSFX", &ClamTimerClock::tickSFX);
    type.Field("endSFX", &ClamTimerClock::endSFX);
    type.Field("defaultColor", &ClamTimerClock::defaultColor);
    type.Field("lowTimeColor", &ClamTimerClock::lowTimeColor);
    type.Operation("StartTimer", &ClamTimerClock::StartTimer);
    type.Operation("EndTime", &ClamTimerClock::EndTime);
}

void ClamTimerClock::OnWake() {
    Object().SetLocalScale(0);
    ClamController::OnClamOpened.Subscribe(this, &ClamTimerClock::StartTimer);
    ClamController::OnClamRewardEnded.Subscribe(this, &ClamTimerClock::EndTime);
}

void ClamTimerClock::StartTimer(float duration) {
    // An older countdown has to go first: it shares isRunning, would find it true again and keep
    // ticking. Stopped this way, it raises no OnTimeOut.
    StopAllRoutines();
    StartRoutine(Countdown(duration));
}

Routine ClamTimerClock::Countdown(float duration) {
    float timeLeft = duration;
    isRunning = true;
    fill->fill = 1;
    delayedFill->fill = 1;
    fill->color = defaultColor;
    timeLabel->SetText(static_cast<int>(duration));
    Tween::Scale(*this, 1, kStepSeconds);
    while (timeLeft > 0 && isRunning) {
        co_await Wait(1);
        // EndTime may have come during the wait; a cut therefore takes effect up to a second late.
        if (!isRunning) break;
        timeLeft -= 1;
        timeLabel->SetText(static_cast<int>(timeLeft));
        timeLabel->TypeIn(kStepSeconds);
        Tween::To(*fill, &Image::fill, timeLeft / duration, kStepSeconds);
        Tween::To(*delayedFill, &Image::fill, timeLeft / duration, kDelayedSeconds);
        Tween::PunchScale(fill, kPunch, kStepSeconds, kPunchVibrato, 1);
        // For a duration in whole seconds this holds at 2, 1 and 0, so the tick sounds three
        // times.
        if (timeLeft < kLowTime) {
            SoundManager::PlayRandomSfx(tickSFX);
            Tween::Tint(*fill, lowTimeColor, kStepSeconds);
        }
    }
    isRunning = false;
    SoundManager::PlayRandomSfx(endSFX);
    OnTimeOut.Raise();
    Tween::Scale(*this, 0, kStepSeconds);
}

}  // namespace kelvarra
