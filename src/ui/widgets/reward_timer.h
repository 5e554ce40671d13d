#pragma once

#include <chrono>
#include <string>

#include "engine/scene/component.h"

namespace kelvarra {

/// A cooldown by the calendar, whose last claim is kept in the preferences. A new one starts on its first use.
class RewardTimer : public Component {
public:
    /// Raised once, at the first tick after the due time.
    EventList<> onTimeCompleted;
    /// Raised when the timer starts, and every second of real time while it runs.
    EventList<> onTimeUpdated;
    int hoursUntilReward = 0;
    int minutesUntilReward = 0;
    bool runOnStart = false;
    bool timerIsRunning = false;
    std::string prefKey;

    /// Reads the last claim, unless it has been read.
    void Init();
    /// The due time.
    DateTime GetUntilDayReward();
    bool IsTimeCompleted();
    /// The distance to the due time, which grows again after it.
    std::chrono::seconds TimeLeft();
    /// The largest of hours, minutes and seconds that is not 0: `9m`. Neither text shows days.
    std::string GetTimeLeftShortFormatted();
    /// `0h 9m 30s`
    std::string GetTimeLeftLongFormatted();

    /// Begins a new cooldown now.
    void RewardClaimed();
    void StartTimer();
    void ResetTimer();

    static void Describe(Schema<RewardTimer>& type);

private:
    void OnStart() override;
    Routine Tick();

    DateTime _claimedDateTime;
    bool _initialized = false;
};

}  // namespace kelvarra
