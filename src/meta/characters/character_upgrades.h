#pragma once

#include "core/values/stat.h"

namespace kelvarra {

class Character;

/// What the player can buy for a claimed fish, and where its passive points may go.
///
/// A purchase says whether it was made. One that is not on offer does nothing; one that the balance does not cover
/// is refused by the wallet, with its sound and its event.
class CharacterUpgrades {
public:
    static constexpr int kMaxSize = 15;
    /// An ability's next rank needs this many passive points for each rank that it has.
    static constexpr int kPassivesPerRank = 10;

    /// A point is free, and the statistic or slot can take it.
    static bool CanSpendPoint(const Character& character, StatType type);

    /// In `Adapt`. On offer while `Character::IsLevelUp`.
    static int PassivePrice(const Character& character);
    static bool BuyPassive(const Character& character);

    /// In `Adapt`. On offer while any point is spent.
    static int ResetPrice(const Character& character);
    static bool BuyReset(const Character& character);

    static bool CanBuyLevelUp(const Character& character);
    /// In gems, by the experience that the next level still needs.
    static int LevelUpPrice(const Character& character);
    static bool BuyLevelUp(const Character& character);
};

}  // namespace kelvarra
