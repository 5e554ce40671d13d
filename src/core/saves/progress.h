#pragma once

#include <string>

#include "core/saves/local_model.h"

namespace kelvarra {

template <class R>
class RecordType;

/// One level's results in one difficulty.
struct LevelProgress : LocalModel {
    int stars = 0;
    bool hardmode = false;
    std::string levelKey;
    /// The level was opened with stars.
    bool isStarUnlocked = false;
    bool isCompleted = false;
    /// The largest size reached.
    float size = 0;
    /// In seconds.
    float bestTime = 0;
    int bestScore = 0;

    std::string GetKey() const override { return levelKey; }
    void SetKey(const std::string& value) override { levelKey = value; }

    static void Describe(RecordType<LevelProgress>& type);
};

/// A character that is claimed or unlocked.
struct CharacterProgress : KeyedModel {
    std::string name;
    int level = 0;
    int passives = 0;
    float experience = 0;
    bool isActive = false;
    bool isClaimed = false;
    // Passive points spent on each statistic.
    int life_count = 0;
    int attack_count = 0;
    int speed_count = 0;
    int size_count = 0;
    int primary_count = 0;
    int secondary_count = 0;

    static void Describe(RecordType<CharacterProgress>& type);
};

/// How far an achievement has come.
struct AchievementProgress : KeyedModel {
    std::string name;
    std::string category;
    int progress = 0;
    bool isCompleted = false;
    bool isClaimed = false;
    int achievementPoints = 0;
    int evolvePoints = 0;

    static void Describe(RecordType<AchievementProgress>& type);
};

/// The quest in one of the daily slots.
struct DailyQuestProgress : KeyedModel {
    bool isCompleted = false;
    bool isClaimed = false;
    bool isActive = false;
    bool isDeep = false;
    std::string dateCompleted;
    std::string questKey;
    int questSlot = 0;
    int progress = 0;

    static void Describe(RecordType<DailyQuestProgress>& type);
};

/// A friendship between two characters.
struct FriendProgress : KeyedModel {
    std::string mainKey;
    std::string friendKey;
    bool isActive = false;
    int level = 0;

    static void Describe(RecordType<FriendProgress>& type);
};

/// A character's attempt at a challenge.
struct ChallengeProgress : KeyedModel {
    bool isCompleted = false;
    bool isClaimed = false;
    bool isActive = false;
    std::string dateCompleted;
    /// The character's key.
    std::string playerKey;
    int level = 0;
    int progress = 0;

    static void Describe(RecordType<ChallengeProgress>& type);
};

}  // namespace kelvarra
