/*
 * Joins the list of playable fish with the rows in the local save and keeps the result in one
 * vector, which lookups, claims and activation all go through. Loading rebuilds that vector at
 * wake and again after each cloud load, then tells listeners to fetch their rows anew. A claim or
 * activation changes the shared row in memory, writes it to the repository and raises its event
 * last. The experience curve is computed here too, from constants and the game settings alone.
 */
#include "meta/characters/character_manager.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

#include "core/analytics/kv_analytics.h"
#include "core/cloud/sync_manager.h"
#include "core/saves/local_repository.h"
#include "core/saves/player_stats.h"
#include "core/settings/game_settings.h"
#include "engine/data/schema.h"
#include "engine/log.h"
#include "meta/achievements/achievement.h"
#include "meta/challenges/challenge.h"

namespace kelvarra {
namespace {

// The total at level 1, the experience of a new row and also the first seed of Fibonacci: changing
// it moves every level's threshold.
constexpr int kFirstLevelExperience = 55;
constexpr int kSecondSeed = 89;
/// The highest level in saves from before the cap was lowered.
constexpr float kFormerMaxLevel = 30;

// A value within the cap stays as it is; a higher one is scaled from the former range and rounded
// up. Were MaxLevel 20, a stored 30 would become 20 and a stored 25 would become 17 (16.67 rounded
// up).
int WithinMaxLevel(int stored) {
    if (stored <= GameSettings::MaxLevel) return stored;
    return static_cast<int>(std::ceil(static_cast<float>(stored) / kFormerMaxLevel * GameSettings::MaxLevel));
}

CharacterProgress NewRow(const Character& character) {
    CharacterProgress row;
    row.key = character.key;
    row.name = character.Name();
    row.level = 1;
    row.passives = 1;
    row.experience = kFirstLevelExperience;
    return row;
}

void ReportClaim(const Character& character) {
    KVAnalytics::LogEvent(KVAnalytics::CharacterUnlocked,
                          {{KVAnalytics::Character, character.characterName},
                           {KVAnalytics::DayProgress, GameSettings::DayProgress.Get()},
                           {KVAnalytics::TotalStars, PlayerStats::GetTotalStars()},
                           {KVAnalytics::LevelsCompleted, PlayerStats::GetLevelsCompleted()}});
    KVAnalytics::SetUserProperty(KVAnalytics::CharacterCount, std::to_string(PlayerStats::GetCharacterCount()));
}

}  // namespace

KV_REGISTER(CharacterManager, Component);

void CharacterManager::Describe(Schema<CharacterManager>& type) {
    type.Field("char10", &CharacterManager::char10);
    type.Field("characters", &CharacterManager::characters).Required();
    type.Field("maxLevel", &CharacterManager::maxLevel);
}

// Rows are matched to fish by key and RowOf stops at the first match, so a second fish with the
// same key would never get its row. Challenge names share one set across all the fish, not one set
// for each.
void CharacterManager::Validate() const {
    Expect(!characters.empty(), "at least one character");
    std::set<std::string> keys;
    std::set<std::string> challengeNames;
    for (const Ref<Character>& character : characters) {
        Expect(keys.insert(character->key).second, "only one character with the key " + character->key);
        for (const Ref<Challenge>& challenge : character->challenges) {
            Expect(challengeNames.insert(challenge->Name()).second, "only one challenge named " + challenge->Name());
        }
    }
}

void CharacterManager::OnServiceWake() {
    LoadCharacters();
    SyncManager::OnLoadComplete.Subscribe(this, &CharacterManager::OnLoadComplete);
}

// Builds the pairs first with empty rows, because the loop over the save looks each row up among
// them. Clearing the vector ends the life of any pair pointer handed out earlier, and each row
// becomes a new shared object, so a CharacterRow kept from before no longer follows changes.
const std::vector<CharacterProgressPair>& CharacterManager::LoadCharacters() {
    characterProgressMap.clear();
    for (const Ref<Character>& character : characters) characterProgressMap.push_back({character, nullptr});

    int claimed = 0;
    int maxed = 0;
    for (CharacterProgress& row : LocalRepository::Instance().GetAll<CharacterProgress>()) {
        const CharacterProgressPair* pair = GetCharacterProgressPairByKey(row.key);
        // A stored row whose key belongs to no listed fish is left out of the pairs and the
        // counts; it stays in the save.
        if (!pair) continue;
        row.level = WithinMaxLevel(row.level);
        row.passives = WithinMaxLevel(row.passives);
        claimed += row.isClaimed;
        maxed += row.passives == GameSettings::MaxLevel;
        RowOf(*pair->character) = std::make_shared<CharacterProgress>(row);
    }
    if (char10) char10->UpdateAchievement(claimed, false);
    if (maxLevel) maxLevel->UpdateAchievement(maxed, false);
    OnCharactersLoaded.Raise();
    return characterProgressMap;
}

// Adds i * BaseExp + Fibonacci(i) / (2 * level) for each i below the level. Level 1 gives 55, the
// experience of a new row; level 2 gives 55 + BaseExp + 1/4; level 3 gives 55 + 3 * BaseExp + 1/6
// + 144/6. The divisor depends on the level asked for, so a total can't be had by adding one term
// to the previous level's.
float CharacterManager::CalculateLevelExperience(int level) {
    float total = kFirstLevelExperience;
    const float divisor = 2 * static_cast<float>(level);
    for (int i = 0; i < level; ++i) total += static_cast<float>(i) * GameSettings::BaseExp + Fibonacci(i) / divisor;
    return total;
}

float CharacterManager::Fibonacci(int n) {
    if (n < 2) return static_cast<float>(n);
    double previous = kFirstLevelExperience;
    double current = kSecondSeed;
    // For n = 2 this runs once: the pair 55 and 89 becomes 89 and 144, and 144 is returned.
    for (int i = 1; i < n; ++i) previous = std::exchange(current, current + previous);
    return static_cast<float>(current);
}

// The row is taken by reference, so assigning to it below fills the empty place in the pair, and
// later lookups find the new row.
void CharacterManager::ClaimCharacter(Character& character, bool activate) {
    CharacterRow& row = RowOf(character);
    if (row) {
        row->isClaimed = true;
        // A claim never takes the flag away: a reward of the fish being played would leave no fish active, and the
        // player would find the first fish of the list in its place.
        row->isActive = row->isActive || activate;
        LocalRepository::Instance().Update(*row);
    } else {
        CharacterProgress claimed = NewRow(character);
        claimed.isClaimed = true;
        claimed.isActive = activate;
        claimed.primary_count = 1;
        LocalRepository::Instance().Insert(claimed);
        row = std::make_shared<CharacterProgress>(claimed);
    }
    OnCharacterClaimed.Raise(character);
    ReportClaim(character);
}

void CharacterManager::UnlockCharacter(Character& character) {
    CharacterRow& row = RowOf(character);
    if (row) {
        row->isClaimed = false;
        LocalRepository::Instance().Update(*row);
    } else {
        CharacterProgress unlocked = NewRow(character);
        LocalRepository::Instance().Insert(unlocked);
        row = std::make_shared<CharacterProgress>(unlocked);
    }
    OnCharacterClaimed.Raise(character);
}

// Clears the flag both in the stored rows that carry it and in the shared rows in memory, then
// sets it on the chosen one. The chosen row is among those cleared, so its flag must be set after
// the loops. It is claimed as well.
void CharacterManager::ActivateCharacter(Character& character) {
    const CharacterRow chosen = RowOf(character);
    if (!chosen) return;
    auto changed = LocalRepository::Instance().SearchFor(Where(&CharacterProgress::isActive) == true);
    for (CharacterProgress& row : changed) row.isActive = false;
    for (const CharacterProgressPair& pair : characterProgressMap) {
        if (pair.characterProgress) pair.characterProgress->isActive = false;
    }
    chosen->isActive = true;
    chosen->isClaimed = true;
    // If the fish was already active, its row is in the list twice; the active copy goes last,
    // behind the cleared one.
    changed.push_back(*chosen);
    LocalRepository::Instance().UpdateAll(changed);
    OnCharacterActivated.Raise(character);
}

// Falls back on the first fish without storing that choice. Validate demands at least one, so
// at(0) has something to return.
Character& CharacterManager::GetActiveCharacter() const {
    for (const auto& [character, row] : characterProgressMap) {
        if (row && row->isActive) return *character;
    }
    Log::Debug("No active character found");
    return *characters.at(0);
}

Ref<Character> CharacterManager::GetClaimedCharacterByKey(const std::string& key) const {
    // HasCharacter is true only when the pair exists, so the second lookup can't give null here.
    if (HasCharacter(key)) return GetCharacterProgressPairByKey(key)->character;
    Log::Debug("No claimed character found");
    return nullptr;
}

const CharacterProgressPair* CharacterManager::GetCharacterProgressPairByKey(const std::string& key) const {
    const auto found =
        std::ranges::find(characterProgressMap, key, [](const auto& pair) { return pair.character->key; });
    return found == characterProgressMap.end() ? nullptr : &*found;
}

bool CharacterManager::HasCharacter(const std::string& key) const {
    const CharacterProgressPair* pair = GetCharacterProgressPairByKey(key);
    return pair && pair->characterProgress && pair->characterProgress->isClaimed;
}

CharacterRow& CharacterManager::RowOf(const Character& character) {
    for (CharacterProgressPair& pair : characterProgressMap) {
        if (pair.character->key == character.key) return pair.characterProgress;
    }
    throw std::out_of_range(character.Path() + " is not among the characters");
}

}  // namespace kelvarra
