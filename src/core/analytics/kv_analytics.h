/*
 * Names the events, parameters and user properties that the game reports, and declares the three
 * calls that send them. `Initialize` starts the device's analytics, and the two senders pass their
 * arguments on only after that start-up has reported no problem. Nothing is queued, so a call made
 * too early leaves no trace. Callers need no object, since every member is static.
 */
#pragma once

#include <string_view>
#include <vector>

#include "platform/analytics.h"

namespace kelvarra {

/// The one gateway to analytics. What is sent before the service is ready is dropped.
///
///     KVAnalytics::LogEvent(KVAnalytics::Share, {{KVAnalytics::LevelStars, stars}});
class KVAnalytics {
public:
    // The game's own events, properties and parameters.
    static constexpr const char* DeathCount = "death_count";
    // Names of events, parameters and properties all have one type, so the compiler accepts a
    // parameter's name where an event's is meant.
    static constexpr const char* Score = "score";
    static constexpr const char* LevelsCompleted = "levels_completed";
    static constexpr const char* TotalStars = "total_stars";
    static constexpr const char* Attacker = "attacker";
    static constexpr const char* ChallengeClaimed = "challenge_claimed";
    static constexpr const char* ChallengeActivated = "challenge_activated";
    static constexpr const char* ChallengeKey = "challenge_key";
    static constexpr const char* KelvarraUnlocked = "kelvarra_unlocked";
    static constexpr const char* DeepUnlocked = "deep_unlocked";
    static constexpr const char* DailyRetentionReward = "daily_retention_reward";
    static constexpr const char* DailyQuestClaimed = "daily_quest_claimed";
    static constexpr const char* DayProgress = "day_progress";
    static constexpr const char* CompletedAdventure = "completed_adventure";
    static constexpr const char* CompletedAdventureHM = "completed_adventure_hm";
    static constexpr const char* PlayerDefeated = "player_defeated";
    static constexpr const char* CharacterKey = "character_key";
    static constexpr const char* CharacterUnlocked = "character_unlocked";
    static constexpr const char* CharacterBuyLevelUp = "character_buy_level_up";
    static constexpr const char* CharacterBuyPassive = "character_buy_passive";
    static constexpr const char* CharacterResetPassive = "character_reset_passive";
    static constexpr const char* CharacterCount = "character_count";
    static constexpr const char* DeepProgress = "deep_progress";
    static constexpr const char* KelvarraProgress = "kelvarra_progress";
    static constexpr const char* LevelStars = "level_stars";
    static constexpr const char* Share = "share";

    // Those that analytics services commonly define.
    static constexpr const char* LevelStart = "level_start";
    // The text is what the service receives, not the constant's name: renaming the constant alters
    // no report, while changing the text starts a new name there.
    static constexpr const char* LevelEnd = "level_end";
    static constexpr const char* EarnVirtualCurrency = "earn_virtual_currency";
    static constexpr const char* SpendVirtualCurrency = "spend_virtual_currency";
    static constexpr const char* Purchase = "purchase";
    static constexpr const char* LevelName = "level_name";
    static constexpr const char* Success = "success";
    static constexpr const char* Character = "character";
    static constexpr const char* Level = "level";
    static constexpr const char* VirtualCurrencyName = "virtual_currency_name";
    static constexpr const char* Value = "value";
    static constexpr const char* Currency = "currency";
    static constexpr const char* ItemName = "item_name";

    // Returns without waiting for the outcome. The completion later sets the shared ready flag, or
    // logs the problem and leaves the flag false.
    static void Initialize();
    static void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters = {});
    // A value dropped before the service is ready is not sent later, so the caller has to set it
    // again.
    static void SetUserProperty(std::string_view name, std::string_view value);
};

}  // namespace kelvarra
