/*
 * Reads and changes what is saved for a fish: its level, experience, passive points and
 * friendships. A `Character` holds the fixed data, while progress is looked up by `key` at each
 * call, through `CharacterManager` for its own row and straight from the repository for friends.
 * Changes follow one order: edit the row, store it, then raise the event, so that listeners such
 * as the cards read what has been saved. Without a progress row, the queries give false, zero or
 * the base value, and the changes do nothing.
 */
#include "meta/characters/character.h"

#include <algorithm>
#include <array>

#include "core/saves/local_repository.h"
#include "core/settings/game_settings.h"
#include "engine/data/schema.h"
#include "meta/challenges/challenge.h"
#include "meta/characters/character_lock.h"
#include "meta/characters/character_manager.h"
#include "player/ability.h"

namespace kelvarra {
namespace {

/// Where a row counts the points spent on each `StatType`.
constexpr std::array kCounters{&CharacterProgress::life_count,    &CharacterProgress::attack_count,
                               &CharacterProgress::speed_count,   &CharacterProgress::size_count,
                               &CharacterProgress::primary_count, &CharacterProgress::secondary_count};

// The enumerator's value is the index into `kCounters`, so the two must keep the same order, and a
// new `StatType` needs an entry there. `at` throws for a value past the end.
int& CounterOf(CharacterProgress& row, StatType type) {
    return row.*kCounters.at(static_cast<size_t>(type));
}

LocalRepository& Repository() {
    return LocalRepository::Instance();
}

}  // namespace

KV_REGISTER(Character, Asset);

void Character::Describe(Schema<Character>& type) {
    type.Field("modelReference", &Character::modelReference);
    type.Field("characterName", &Character::characterName);
    type.Field("key", &Character::key).Required();
    type.Field("detail", &Character::detail);
    type.Field("requirement", &Character::requirement);
    type.Field("primaryAbilities", &Character::primaryAbilities);
    type.Field("secondaryAbilities", &Character::secondaryAbilities);
    type.Field("life", &Character::life);
    type.Field("attack", &Character::attack);
    type.Field("speed", &Character::speed);
    type.Field("size", &Character::size);
    type.Field("characterImage", &Character::characterImage);
    type.Field("canSwim", &Character::canSwim);
    type.Field("characterSFX", &Character::characterSFX);
    type.Field("characterLock", &Character::characterLock);
    type.Field("sizeMultiplier", &Character::sizeMultiplier).Above(0);
    type.Field("challenges", &Character::challenges);
}

// Null in two cases: the manager has no pair for the key, or the pair has no row yet. Callers edit
// the row through the result and then store it.
CharacterRow Character::GetCharacterProgress() const {
    const CharacterProgressPair* pair = CharacterManager::Instance().GetCharacterProgressPairByKey(key);
    return pair ? pair->characterProgress : nullptr;
}

bool Character::IsClaimed() const {
    const CharacterRow row = GetCharacterProgress();
    return row && row->isClaimed;
}

// Not the opposite of `IsClaimed`: a fish without a row is neither.
bool Character::IsUnclaimed() const {
    const CharacterRow row = GetCharacterProgress();
    return row && !row->isClaimed;
}

// Points are bought separately and may lag behind the level. At level 5 with 3 passives this is
// true, and it stays so until two more have been added.
bool Character::IsLevelUp() const {
    const CharacterRow row = GetCharacterProgress();
    return row && row->passives < row->level;
}

bool Character::IsMaxLevel() const {
    const CharacterRow row = GetCharacterProgress();
    return row && row->level >= GameSettings::MaxLevel;
}

bool Character::IsMaxPassives() const {
    const CharacterRow row = GetCharacterProgress();
    return row && row->passives >= GameSettings::MaxLevel;
}

// `passives` is what the fish owns, the counters what it has spent. After a reset one point still
// counts as spent on the primary ability, so a fish with 4 passives has 3 to place.
bool Character::HasAvailablePassives() const {
    const CharacterRow row = GetCharacterProgress();
    return row && GetUsedPassivesCount() < row->passives;
}

// Experience is a running total that is not reduced by a level, so one gain can pass several. If
// levels 3, 4 and 5 began at 200, 350 and 500, a fish of level 2 with 180 that gains 200 would
// have 380 and go straight to 4. At the highest level the total still grows.
void Character::AddExperience(const CharacterRow& cp, float exp) const {
    if (!cp) return;
    cp->experience += exp;
    int level = cp->level;
    while (level < GameSettings::MaxLevel && CharacterManager::CalculateLevelExperience(level + 1) <= cp->experience) {
        ++level;
    }
    // Either branch stores the row once, with the new experience in it. Several levels gained
    // together raise `OnLevelUp` a single time.
    level > cp->level ? LevelUpCharacter(cp, level) : Repository().Update(*cp);
}

// Sets the level as given and leaves the experience alone.
void Character::LevelUpCharacter(const CharacterRow& cp, int newLevel) const {
    if (!cp) return;
    cp->level = newLevel;
    Repository().Update(*cp);
    OnLevelUp.Raise();
}

void Character::IncreasePassives(const CharacterRow& cp, int addedPassives) const {
    if (!cp) return;
    cp->passives += addedPassives;
    Repository().Update(*cp);
    OnPassiveAdded.Raise();
}

// Adds `value` to the counter without comparing it with the points owned; `HasAvailablePassives`
// is the test for that.
void Character::ModifyPassiveStat(StatType type, int value) const {
    const CharacterRow row = GetCharacterProgress();
    if (!row) return;
    CounterOf(*row, type) += value;
    Repository().Update(*row);
    OnPassiveStatUpdated.Raise();
}

void Character::RemoveAllPassives() const {
    const CharacterRow row = GetCharacterProgress();
    if (!row) return;
    for (const auto counter : kCounters) *row.*counter = 0;
    // The primary ability keeps its first point, which `GetUsedPassivesCount` goes on counting.
    row->primary_count = 1;
    Repository().Update(*row);
    OnPassiveStatUpdated.Raise();
}

int Character::GetUsedPassivesCount() const {
    int used = 0;
    if (const CharacterRow row = GetCharacterProgress()) {
        for (const auto counter : kCounters) used += *row.*counter;
    }
    return used;
}

// The halving is done in whole numbers and before the product, so the brackets matter. The factor
// on `GoldCostPerLevel` is 1 for 0 or 1 passives, 3 for 2 (1 + 2 * 1), 4 for 3 (1 + 3 * 1) and 9
// for 4 (1 + 4 * 2).
int Character::GetNextAdaptPrice(int passives) {
    return GameSettings::GoldCostPerLevel * (1 + (passives > 0 ? passives * (passives / 2) : 0));
}

// For an ability this is its rank, the spent points up to `kMaxAbilityRank`. For a stat with a
// base value of 3, an increment of 2 and 4 points it is 3 + 2 * 4 = 11, or 3 + 4 = 7 if the stat
// is size, both before the cap.
int Character::GetPassiveValueByType(StatType type) const {
    const CharacterRow row = GetCharacterProgress();
    const int spent = row ? CounterOf(*row, type) : 0;
    const Stat* stat = GetStat(type);
    if (!stat) return std::min(spent, kMaxAbilityRank);
    // Each point spent on size is one more size level at the start, whatever the stat's increment says.
    const int perPoint = type == StatType::Size ? 1 : stat->incrementValue;
    return std::min(stat->GetValue() + perPoint * spent, kMaxPassiveValue);
}

// Here `level` counts from 0, so 0 gives the first rank. Levels too high are cut to the last
// possible rank, not to the end of the list: a list that is shorter gives an empty result there,
// as does a negative level.
Ref<Ability> Character::GetAbility(int level, StatType statType) const {
    if (statType != StatType::Primary && statType != StatType::Secondary) return {};
    const auto& ranks = statType == StatType::Primary ? primaryAbilities : secondaryAbilities;
    const int index = std::min(level, kMaxAbilityRank - 1);
    return index >= 0 && index < std::ssize(ranks) ? ranks[index] : Ref<Ability>();
}

// Null for the two abilities, by which `GetPassiveValueByType` tells them from stats.
const Stat* Character::GetStat(StatType statType) const {
    switch (statType) {
        case StatType::Life: return &life;
        case StatType::Attack: return &attack;
        case StatType::Speed: return &speed;
        case StatType::Size: return &size;
        default: return nullptr;
    }
}

// May be repeated: a friendship already stored comes back as it is. A row has a direction, so fish
// "a" with friend "b" has the key "a_b", and the way back is a row of its own, "b_a".
FriendProgress Character::ClaimFriend(const Character& friendCharacter) const {
    if (const auto stored = GetFriendProgress(friendCharacter.key)) return *stored;
    FriendProgress row;
    row.key = key + '_' + friendCharacter.key;
    row.mainKey = key;
    row.friendKey = friendCharacter.key;
    row.level = 1;
    Repository().Insert(row);
    return row;
}

// The first call creates the friendship at level 1 and later ones add a level each. At
// `MaxFriendLevel` the row is returned unchanged and nothing is written.
FriendProgress Character::RaiseFriendship(const Character& friendCharacter) const {
    std::optional<FriendProgress> row = GetFriendProgress(friendCharacter.key);
    if (!row) return ClaimFriend(friendCharacter);
    if (row->level < GameSettings::MaxFriendLevel) {
        ++row->level;
        Repository().Update(*row);
    }
    return *row;
}

FriendProgress Character::ClaimOrUpgradeFriend(Character& friendCharacter) {
    FriendProgress row;
    // Both directions are raised in one transaction, so that a failed write cannot leave one fish
    // a level ahead of the other. `row` keeps this fish's side, which is the one the event
    // carries.
    const bool stored = Repository().Transaction([&] {
        row = RaiseFriendship(friendCharacter);
        friendCharacter.RaiseFriendship(*this);
    });
    // A disk that refuses it has been reported; nothing changed.
    if (!stored) return GetFriendProgress(friendCharacter.key).value_or(FriendProgress{});
    OnFriendClaimed.Raise(friendCharacter, row);
    return row;
}

// Rewrites the whole list, so that the chosen friend becomes active and any other stops being so
// in the same update. Rows are matched by `id`, so `friendProgress` must come from a stored one.
// The caller's copy only has its flag set and is not written itself.
void Character::ActivateFriend(FriendProgress& friendProgress, Character& friendCharacter) const {
    std::vector<FriendProgress> rows = GetFriendProgressList();
    for (FriendProgress& row : rows) row.isActive = row.id == friendProgress.id;
    Repository().UpdateAll(rows);
    friendProgress.isActive = true;
    OnFriendActivated.Raise(friendCharacter, friendProgress);
}

void Character::DeActivateFriend(FriendProgress& friendProgress, Character& friendCharacter) const {
    // The caller's copy may be older than the stored level.
    friendProgress = GetFriendProgress(friendProgress.friendKey).value_or(friendProgress);
    friendProgress.isActive = false;
    Repository().Update(friendProgress);
    // The same event as for switching on; listeners tell the two apart by `isActive`.
    OnFriendActivated.Raise(friendCharacter, friendProgress);
}

std::vector<FriendProgress> Character::GetFriendProgressList() const {
    return Repository().SearchFor(Where(&FriendProgress::mainKey) == key);
}

std::optional<FriendProgress> Character::GetFriendProgress(const std::string& friendKey) const {
    return Repository().First(Where(&FriendProgress::mainKey) == key && Where(&FriendProgress::friendKey) == friendKey);
}

std::optional<FriendProgress> Character::GetActiveCharacterFriendProgress() const {
    return Repository().First(Where(&FriendProgress::mainKey) == key && Where(&FriendProgress::isActive) == true);
}

// Null when no friend is active, and also when the manager finds no claimed fish for the stored
// key.
Ref<Character> Character::GetActiveCharacterFriend() const {
    const auto row = GetActiveCharacterFriendProgress();
    return row ? CharacterManager::Instance().GetClaimedCharacterByKey(row->friendKey) : nullptr;
}

}  // namespace kelvarra
