#pragma once

#include <chrono>
#include <map>
#include <vector>

#include "core/services/service.h"

namespace kelvarra {

class ClamReward;

/// A reward, and the draws that give it.
struct ClamRewardChancePair {
    Ref<ClamReward> clamReward;
    int normMax = 0;
    int normMin = 0;

    bool isWithinRange(int number) const { return normMin <= number && number <= normMax; }
};

/// The weighted table that the giant clam draws from, and the timer of the free clam.
class RewardManager : public Service<RewardManager> {
public:
    static inline Event<> OnTimeUpdated;

    std::vector<Ref<ClamReward>> allClamRewards;
    /// By their place in the sorted list. The places of achievements that are already completed stay empty.
    std::map<int, ClamRewardChancePair> activeClamRewards;
    /// Includes the weights of what was left out.
    int sumChance = 0;

    // The wait between free clams.
    int hoursUntilReward = 0;
    int minutesUntilReward = 0;
    DateTime lastDailyRewardTime;
    bool timeInitiated = false;
    /// This is the first run, and no clam has been opened yet.
    bool firstLoad = false;

    /// Rebuilds the table, heaviest first.
    void InitRewards();
    /// A draw that matches no entry gives the heaviest one left. Empty only if the table is.
    Ref<ClamReward> GetClamRewardByChance() const;

    /// Reads the time of the last free clam; if there was none, one is due at once.
    void InitTime();
    /// Starts the wait for the next free clam. Does nothing if none is due.
    void ClaimDailyReward();
    bool IsDailyRewardAvailable() const { return Time::Calendar() > GetUntilDailyReward(); }
    DateTime GetUntilDailyReward() const;
    /// Never negative: once the clam is due, this is how long it has been.
    DateTime::duration TimeLeft() const { return std::chrono::abs(GetUntilDailyReward() - Time::Calendar()); }
    /// A clam can be opened, free or owned.
    bool HasClams() const;
    void UpdateTime() const { OnTimeUpdated.Raise(); }

    static void Describe(Schema<RewardManager>& type);

private:
    // Not left for the start, so that whoever makes the service by asking for it gets a true answer.
    void OnServiceWake() override;
};

/// Pays one reward when a button or an event says so.
class GetRewardAction : public Component {
public:
    Ref<ClamReward> reward;

    void Claim() const;

    static void Describe(Schema<GetRewardAction>& type);
};

}  // namespace kelvarra
