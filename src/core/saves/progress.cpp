/*
 * Maps each kind of record to its table by pairing column names with members. The strings name
 * what is in the database file, so a member can be renamed freely as long as its string stays.
 * LocalRepository creates these tables on opening, and its queries name columns through the same
 * members.
 */
#include "core/saves/progress.h"

#include "platform/storage/record.h"

namespace kelvarra {

void LevelProgress::Describe(RecordType<LevelProgress>& type) {
    type.Name("LevelProgress");
    type.Column("id", &LevelProgress::id);
    type.Column("stars", &LevelProgress::stars);
    type.Column("hardmode", &LevelProgress::hardmode);
    // Not unique, because a level has a row for each difficulty: levelKey and hardmode together
    // pick one out. GetByKey compares this column alone, so it returns whichever of the two was
    // stored first.
    type.Column("levelKey", &LevelProgress::levelKey);
    // A row can exist for a level that was opened but not finished, which is why
    // GetLevelsCompleted tests isCompleted instead of counting rows.
    type.Column("isStarUnlocked", &LevelProgress::isStarUnlocked);
    type.Column("isCompleted", &LevelProgress::isCompleted);
    type.Column("size", &LevelProgress::size);
    // Starts at 0, so a row without a time adds nothing to PlayerStats::GetTotalTime.
    type.Column("bestTime", &LevelProgress::bestTime);
    // PlayerStats::GetTotalScore adds this up over both difficulties, endless levels included.
    type.Column("bestScore", &LevelProgress::bestScore);
}

void CharacterProgress::Describe(RecordType<CharacterProgress>& type) {
    type.Name("CharacterProgress");
    type.Column("id", &CharacterProgress::id);
    // Two rows cannot share a character's key, so an upsert with a key already stored replaces
    // that row. The key columns of the other records carry no such mark, and a repeated key alone
    // is no clash there.
    type.Column("key", &CharacterProgress::key).Unique();
    type.Column("name", &CharacterProgress::name);
    type.Column("level", &CharacterProgress::level);
    type.Column("passives", &CharacterProgress::passives);
    type.Column("experience", &CharacterProgress::experience);
    type.Column("isActive", &CharacterProgress::isActive);
    // PlayerStats::GetCharacterCount does not look at this, so a character that is unlocked but
    // not yet claimed counts too.
    type.Column("isClaimed", &CharacterProgress::isClaimed);
    type.Column("life_count", &CharacterProgress::life_count);
    type.Column("attack_count", &CharacterProgress::attack_count);
    type.Column("speed_count", &CharacterProgress::speed_count);
    type.Column("size_count", &CharacterProgress::size_count);
    type.Column("primary_count", &CharacterProgress::primary_count);
    type.Column("secondary_count", &CharacterProgress::secondary_count);
}

void AchievementProgress::Describe(RecordType<AchievementProgress>& type) {
    type.Name("AchievementProgress");
    type.Column("id", &AchievementProgress::id);
    type.Column("name", &AchievementProgress::name);
    type.Column("category", &AchievementProgress::category);
    type.Column("progress", &AchievementProgress::progress);
    type.Column("isCompleted", &AchievementProgress::isCompleted);
    type.Column("isClaimed", &AchievementProgress::isClaimed);
    // Kept in the row, so PlayerStats can add the points up from the database alone; it takes only
    // rows with isClaimed set.
    type.Column("achievementPoints", &AchievementProgress::achievementPoints);
    type.Column("evolvePoints", &AchievementProgress::evolvePoints);
    type.Column("key", &AchievementProgress::key);
}

void DailyQuestProgress::Describe(RecordType<DailyQuestProgress>& type) {
    type.Name("DailyQuestProgress");
    type.Column("id", &DailyQuestProgress::id);
    type.Column("isCompleted", &DailyQuestProgress::isCompleted);
    type.Column("isClaimed", &DailyQuestProgress::isClaimed);
    type.Column("isActive", &DailyQuestProgress::isActive);
    type.Column("isDeep", &DailyQuestProgress::isDeep);
    // Held as text, and empty in a new record.
    type.Column("dateCompleted", &DailyQuestProgress::dateCompleted);
    type.Column("questKey", &DailyQuestProgress::questKey);
    type.Column("questSlot", &DailyQuestProgress::questSlot);
    type.Column("progress", &DailyQuestProgress::progress);
    // The record's own key, which GetKey returns. The quest is named by questKey, which GetByKey
    // does not look at.
    type.Column("key", &DailyQuestProgress::key);
}

void FriendProgress::Describe(RecordType<FriendProgress>& type) {
    type.Name("FriendProgress");
    type.Column("id", &FriendProgress::id);
    type.Column("mainKey", &FriendProgress::mainKey);
    type.Column("friendKey", &FriendProgress::friendKey);
    type.Column("isActive", &FriendProgress::isActive);
    type.Column("level", &FriendProgress::level);
    // GetByKey compares this column alone; finding a character's friendships takes a search on
    // mainKey or friendKey.
    type.Column("key", &FriendProgress::key);
}

void ChallengeProgress::Describe(RecordType<ChallengeProgress>& type) {
    type.Name("ChallengeProgress");
    type.Column("id", &ChallengeProgress::id);
    type.Column("isCompleted", &ChallengeProgress::isCompleted);
    type.Column("isClaimed", &ChallengeProgress::isClaimed);
    type.Column("isActive", &ChallengeProgress::isActive);
    type.Column("dateCompleted", &ChallengeProgress::dateCompleted);
    // Names the character, while the key column below identifies the row itself.
    type.Column("playerKey", &ChallengeProgress::playerKey);
    type.Column("level", &ChallengeProgress::level);
    type.Column("progress", &ChallengeProgress::progress);
    type.Column("key", &ChallengeProgress::key);
}

}  // namespace kelvarra
