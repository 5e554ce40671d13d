/*
 * Works out each total by loading the matching rows and adding or counting them in code. Sum and
 * Count do that work, and AdventureLevels supplies the filter that keeps the endless modes out of
 * the available stars and the total time.
 */
#include "core/saves/player_stats.h"

#include "core/saves/local_repository.h"
#include "core/settings/game_settings.h"

namespace kelvarra {

namespace {

constexpr int kStarsPerLevel = 3;

template <class M, class Number>
Number Sum(Number M::* column, const Condition<M>& condition = {}) {
    // A double can pass the range of an int without overflowing, so the limit is applied once, at
    // the end.
    double sum = 0;
    for (const M& row : LocalRepository::Instance().SearchFor(condition)) sum += row.*column;
    using Limits = std::numeric_limits<Number>;
    // With a 32-bit int, two scores of 2,000,000,000 add up to 4,000,000,000 and come back as
    // 2,147,483,647.
    return static_cast<Number>(std::clamp<double>(sum, Limits::lowest(), Limits::max()));
}

template <class M>
int Count(const Condition<M>& condition) {
    return static_cast<int>(LocalRepository::Instance().SearchFor(condition).size());
}

Condition<LevelProgress> AdventureLevels(bool hardmode) {
    const Where key(&LevelProgress::levelKey);
    // KelvarraLevel holds "Brawl", so the literal "Kelvarra" is a further key to leave out, not a
    // repeat.
    return Where(&LevelProgress::hardmode) == hardmode && key != "Kelvarra" && key != GameSettings::KelvarraLevel &&
           key != GameSettings::DeepLevel;
}

}  // namespace

int PlayerStats::GetTotalStars() {
    return Sum(&LevelProgress::stars);
}

int PlayerStats::GetTotalStars(bool hardmode) {
    // Filters by difficulty alone, so stars on an endless level's row would count here, though
    // GetAvailableStars leaves such rows out.
    return Sum(&LevelProgress::stars, Where(&LevelProgress::hardmode) == hardmode);
}

int PlayerStats::GetAvailableStars(bool hardmode) {
    // Ten stored adventure rows give 30, whether or not those levels were completed.
    return kStarsPerLevel * Count(AdventureLevels(hardmode));
}

int PlayerStats::GetLevelsCompleted() {
    // A level completed in both difficulties has two rows, and counts twice.
    return Count(Where(&LevelProgress::isCompleted) == true);
}

int PlayerStats::GetCharacterCount() {
    return Count(Condition<CharacterProgress>());
}

float PlayerStats::GetTotalTime(bool hardmode) {
    return Sum(&LevelProgress::bestTime, AdventureLevels(hardmode));
}

int PlayerStats::GetTotalScore() {
    return Sum(&LevelProgress::bestScore);
}

int PlayerStats::GetAchievementPoints() {
    return Sum(&AchievementProgress::achievementPoints, Where(&AchievementProgress::isClaimed) == true);
}

}  // namespace kelvarra
