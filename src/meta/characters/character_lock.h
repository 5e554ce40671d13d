#pragma once

#include "engine/data/asset.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/terms.h"

namespace kelvarra {

class Achievement;
class Character;
class Level;

enum class LockType {
    Price,
    Character,
    CharacterPoints,
    Achievement,
    AchievementPoints,
    Stars,
    Locked,
    Pearl = 8,
    Gems,
    Days
};

/// How a character is won.
class CharacterLock : public Asset {
public:
    int cost = 0;
    Ref<Achievement> achievementRequired;
    Ref<Character> character;
    Ref<Level> levelRequired;
    LockType type = LockType::Price;
    Term lockName;
    Term lockDescription;
    Sprite lockSprite;

    /// Whether the condition is met. A price in gems always is: the gems are counted when the player pays.
    bool IsUnlocked() const;

    static void Describe(Schema<CharacterLock>& schema);

private:
    void OnLoaded() override;
};

}  // namespace kelvarra
