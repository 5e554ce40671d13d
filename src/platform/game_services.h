#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/event.h"
#include "platform/service_result.h"

namespace kelvarra {

struct LeaderboardScore {
    std::int64_t score = 0;
    std::string tag;
    std::chrono::sys_seconds time;

    bool operator==(const LeaderboardScore&) const = default;
};

/// The player's account and the leaderboards. Events are raised on the main thread.
class GameServices {
public:
    /// Follows every attempt to sign in or out; `IsSignedIn` gives the state that it left.
    Event<const ServiceResult&> onSignInChanged;

    virtual ~GameServices() = default;

    /// Signed out at first; the player's choice lasts across restarts.
    virtual bool IsSignedIn() const = 0;
    /// Only for when the player asks for it.
    virtual void SignIn() = 0;
    virtual void SignOut() = 0;

    virtual ServiceResult ReportScore(std::string_view leaderboard, const LeaderboardScore& score) = 0;
    /// The best scores made from `since` on, best first; none while signed out.
    virtual std::vector<LeaderboardScore> TopScores(std::string_view leaderboard,
                                                    std::chrono::sys_seconds since = {}) const = 0;
};

}  // namespace kelvarra
