#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/saves/progress.h"
#include "core/values/stat.h"
#include "engine/audio/clip.h"
#include "engine/data/asset.h"
#include "engine/data/resource_refs.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/event.h"
#include "engine/ui/terms.h"

namespace kelvarra {

class Ability;
class Challenge;
class CharacterLock;

/// The character service's own copy of a stored row, shared by all who show or change it. Empty for a fish without one.
using CharacterRow = std::shared_ptr<CharacterProgress>;

/// A playable fish, and the rules for its experience, passive points and friends.
class Character : public Asset {
public:
    static constexpr int kMaxPassiveValue = 200;
    static constexpr int kMaxAbilityRank = 3;

    // Each is raised after the row was saved.
    static inline Event<> OnLevelUp;
    static inline Event<> OnPassiveAdded;
    static inline Event<> OnPassiveStatUpdated;
    /// The friend, and this side's row of the friendship. Deactivating raises it too.
    static inline Event<Character&, const FriendProgress&> OnFriendActivated;
    static inline Event<Character&, const FriendProgress&> OnFriendClaimed;

    TemplateRef modelReference;
    Term characterName;
    std::string key;
    Term detail;
    std::string requirement;
    /// By rank, the first rank first.
    std::vector<Ref<Ability>> primaryAbilities;
    std::vector<Ref<Ability>> secondaryAbilities;
    Stat life;
    Stat attack;
    Stat speed;
    Stat size;
    Sprite characterImage;
    bool canSwim = true;
    Clip characterSFX;
    /// Empty for the starter.
    Ref<CharacterLock> characterLock;
    float sizeMultiplier = 1;
    std::vector<Ref<Challenge>> challenges;

    CharacterRow GetCharacterProgress() const;

    // All false without a row.
    bool IsClaimed() const;
    bool IsUnclaimed() const;
    /// Its level allows another passive point to be bought.
    bool IsLevelUp() const;
    bool IsMaxLevel() const;
    bool IsMaxPassives() const;
    bool HasAvailablePassives() const;

    // These three do nothing without a row.
    void AddExperience(const CharacterRow& cp, float exp) const;
    void LevelUpCharacter(const CharacterRow& cp, int newLevel) const;
    void IncreasePassives(const CharacterRow& cp, int addedPassives) const;

    /// Checks no bounds; see `CharacterUpgrades::CanSpendPoint`.
    void ModifyPassiveStat(StatType type, int value) const;
    void AddPassiveStat(StatType type) const { ModifyPassiveStat(type, 1); }
    void RemovePassiveStat(StatType type) const { ModifyPassiveStat(type, -1); }
    /// Takes back every spent point but the free first rank of the primary ability.
    void RemoveAllPassives() const;
    int GetUsedPassivesCount() const;
    /// The price in `Adapt` of the next passive point for a fish that owns `passives`.
    static int GetNextAdaptPrice(int passives);

    /// A statistic with its spent points, or the rank of an ability slot.
    int GetPassiveValueByType(StatType type) const;
    /// `level` is the rank less one. Empty for what is no ability slot.
    Ref<Ability> GetAbility(int level, StatType statType) const;
    /// Null for the ability slots.
    const Stat* GetStat(StatType statType) const;

    /// This side's row of the friendship, made at level 1 if there is none.
    FriendProgress ClaimFriend(const Character& friendCharacter) const;
    /// Makes or raises the friendship on both sides, and returns this side's row as stored: as it was before (level 0
    /// if there was none) when the disk refused the change.
    FriendProgress ClaimOrUpgradeFriend(Character& friendCharacter);
    /// Makes this friend the only active one.
    void ActivateFriend(FriendProgress& friendProgress, Character& friendCharacter) const;
    void DeActivateFriend(FriendProgress& friendProgress, Character& friendCharacter) const;
    std::vector<FriendProgress> GetFriendProgressList() const;
    std::optional<FriendProgress> GetFriendProgress(const std::string& friendKey) const;
    std::optional<FriendProgress> GetActiveCharacterFriendProgress() const;
    /// Empty when no friend is active, or the active one is not claimed.
    Ref<Character> GetActiveCharacterFriend() const;

    static void Describe(Schema<Character>& type);

private:
    FriendProgress RaiseFriendship(const Character& friendCharacter) const;
};

}  // namespace kelvarra
