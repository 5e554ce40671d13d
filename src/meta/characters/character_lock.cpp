/*
 * Holds the data of the condition under which a fish can be won and tests it against the player's
 * present state. The schema fills the fields, OnLoaded rejects a lock whose type lacks the asset
 * it reads, and IsUnlocked then compares one balance, total or asset chosen by the type. Testing
 * spends and stores nothing.
 */
#include "meta/characters/character_lock.h"

#include "core/levels/level.h"
#include "core/saves/player_stats.h"
#include "core/settings/game_settings.h"
#include "core/wallet/currency_manager.h"
#include "engine/data/schema.h"
#include "meta/achievements/achievement_manager.h"
#include "meta/characters/character.h"

namespace kelvarra {

KV_REGISTER(CharacterLock, Asset);

void CharacterLock::Describe(Schema<CharacterLock>& schema) {
    schema.Field("cost", &CharacterLock::cost).AtLeast(0);
    schema.Field("achievementRequired", &CharacterLock::achievementRequired);
    schema.Field("character", &CharacterLock::character);
    schema.Field("levelRequired", &CharacterLock::levelRequired);
    schema.Field("type", &CharacterLock::type).Required();
    schema.Field("lockName", &CharacterLock::lockName);
    schema.Field("lockDescription", &CharacterLock::lockDescription);
    schema.Field("lockSprite", &CharacterLock::lockSprite);
}

// IsUnlocked follows these two references without testing them, so a lock of either type must not
// load without its own.
void CharacterLock::OnLoaded() {
    Expect(type != LockType::Character || character, "a `character` for a lock of that type");
    Expect(type != LockType::Achievement || achievementRequired, "an `achievementRequired` for a lock of that type");
}

bool CharacterLock::IsUnlocked() const {
    switch (type) {
        case LockType::Price: return CurrencyManager::AdaptPoints() >= cost;
        case LockType::Character: return character->IsUnclaimed();
        case LockType::Achievement: return achievementRequired->IsCompleted();
        case LockType::AchievementPoints: return AchievementManager::GetAchievementPoints() >= cost;
        case LockType::Stars: return PlayerStats::GetTotalStars() >= cost;
        case LockType::Pearl: return CurrencyManager::Clams() >= cost;
        case LockType::Gems: return true;
        case LockType::Days: return GameSettings::DayProgress >= cost;
        // CharacterPoints and Locked end up here, so a lock of either type stays shut whatever its
        // cost.
        default: return false;
    }
}

}  // namespace kelvarra
