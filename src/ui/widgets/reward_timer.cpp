/*
 * Measures a cooldown from a stored claim time, so it goes on while the game is closed. Every
 * question about the due time passes through GetUntilDayReward, which loads the claim on demand
 * and so may come before OnStart. While the timer runs, a single Tick routine raises the events,
 * and timerIsRunning tells it whether to go on.
 */
#include "ui/widgets/reward_timer.h"

#include <fmt/format.h>

#include "core/settings/setting.h"
#include "core/util/date_time_text.h"
#include "core/util/helper.h"
#include "engine/data/schema.h"

namespace kelvarra {
namespace {

/// The hours, minutes and seconds of a span, its whole days left out.
std::chrono::hh_mm_ss<std::chrono::seconds> ClockFace(std::chrono::seconds span) {
    // A span of 26 hours and 5 minutes leaves 2 hours and 5 minutes.
    return std::chrono::hh_mm_ss(span % std::chrono::days(1));
}

}  // namespace

KV_REGISTER(RewardTimer, Component);

void RewardTimer::Describe(Schema<RewardTimer>& type) {
    type.Field("onTimeCompleted", &RewardTimer::onTimeCompleted);
    type.Field("onTimeUpdated", &RewardTimer::onTimeUpdated);
    type.Field("hoursUntilReward", &RewardTimer::hoursUntilReward).AtLeast(0);
    type.Field("minutesUntilReward", &RewardTimer::minutesUntilReward).AtLeast(0);
    type.Field("runOnStart", &RewardTimer::runOnStart);
    type.Field("prefKey", &RewardTimer::prefKey).Required();
    type.Operation("RewardClaimed", &RewardTimer::RewardClaimed);
    type.Operation("StartTimer", &RewardTimer::StartTimer);
    type.Operation("ResetTimer", &RewardTimer::ResetTimer);
}

void RewardTimer::OnStart() {
    Init();
    if (runOnStart) StartTimer();
}

void RewardTimer::Init() {
    if (_initialized) return;
    const auto stored = DateTimeText::ReadClaim(Setting<std::string>(prefKey));
    // Without a readable claim the cooldown starts now, and RewardClaimed sets _initialized
    // itself.
    if (!stored) return RewardClaimed();
    _claimedDateTime = *stored;
    _initialized = true;
}

DateTime RewardTimer::GetUntilDayReward() {
    Init();
    return _claimedDateTime + std::chrono::minutes(minutesUntilReward) + std::chrono::hours(hoursUntilReward);
}

bool RewardTimer::IsTimeCompleted() {
    // Fetched before the clock is read, because a first use sets the claim to the current time.
    const DateTime due = GetUntilDayReward();
    // At exactly the due time this is still false.
    return Time::Calendar() > due;
}

std::chrono::seconds RewardTimer::TimeLeft() {
    const DateTime due = GetUntilDayReward();
    return duration_cast<std::chrono::seconds>(abs(due - Time::Calendar()));
}

std::string RewardTimer::GetTimeLeftShortFormatted() {
    const auto left = ClockFace(TimeLeft());
    if (left.hours().count() > 0) return fmt::format("{}h", left.hours().count());
    if (left.minutes().count() > 0) return fmt::format("{}m", left.minutes().count());
    return fmt::format("{}s", left.seconds().count());
}

std::string RewardTimer::GetTimeLeftLongFormatted() {
    const auto left = ClockFace(TimeLeft());
    return fmt::format("{}h {}m {}s", left.hours().count(), left.minutes().count(), left.seconds().count());
}

void RewardTimer::RewardClaimed() {
    // Cut to whole seconds: a claim at 12:00:00.7 with ten minutes to wait is due at 12:10:00.
    _claimedDateTime = floor<std::chrono::seconds>(Time::Calendar());
    _initialized = true;
    Setting<std::string>(prefKey).Set(DateTimeText::Write(_claimedDateTime));
}

void RewardTimer::StartTimer() {
    timerIsRunning = true;
    // A Tick left over from an earlier start would see the flag set again and raise the events
    // twice.
    StopAllRoutines();
    StartRoutine(Tick());
}

void RewardTimer::ResetTimer() {
    // The claim must move first, as Tick measures against it.
    RewardClaimed();
    StartTimer();
}

Routine RewardTimer::Tick() {
    do {
        onTimeUpdated.Raise();
        co_await Helper::GetRealWait(1);
        // Clearing timerIsRunning during the wait ends the routine without onTimeCompleted.
        if (!timerIsRunning) co_return;
    } while (!IsTimeCompleted());
    timerIsRunning = false;
    onTimeCompleted.Raise();
}

}  // namespace kelvarra
