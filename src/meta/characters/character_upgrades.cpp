/*
 * Sells passive points, resets and level-ups for a fish, and decides whether a free point may go
 * into a given statistic or ability slot. Each purchase first checks that it is on offer, then
 * takes the price from the wallet, then changes the fish and reports to analytics. Prices are
 * worked out from the fish's stored row at the moment of the call, so they must be read before the
 * row changes.
 */
#include "meta/characters/character_upgrades.h"

#include <algorithm>
#include <cmath>

#include "core/analytics/kv_analytics.h"
#include "core/settings/game_settings.h"
#include "core/wallet/currency_manager.h"
#include "meta/achievements/achievement.h"
#include "meta/characters/character_manager.h"

namespace kelvarra {
namespace {

constexpr int kResetPricePerPoint = 200;

int PassivesOf(const Character& character) {
    const CharacterRow row = character.GetCharacterProgress();
    return row ? row->passives : 0;
}

// Comes down to the next level's total less the experience owned: with levels at 100 and 180 and
// 130 owned, 80 - 30 leaves 50. It is negative once the experience has passed the next level.
float ExperienceToNextLevel(const CharacterProgress& row) {
    const float reached = CharacterManager::CalculateLevelExperience(row.level);
    const float next = CharacterManager::CalculateLevelExperience(row.level + 1);
    return (next - reached) - (row.experience - reached);
}

// Takes the money at once, so callers test their offer before it in the same condition, and
// nothing is charged for a purchase that can't happen.
bool Pay(int price, CurrencyType currency, std::string_view itemName) {
    if (!CurrencyManager::ValidateCurrency(currency, price, true)) return false;
    CurrencyManager::UseCurrency(price, currency, itemName);
    return true;
}

// Reads the row without a test, so the fish must have one.
void Report(std::string_view event, const Character& character) {
    KVAnalytics::LogEvent(event, {{KVAnalytics::Character, character.key},
                                  {KVAnalytics::Level, character.GetCharacterProgress()->level}});
}

}  // namespace

bool CharacterUpgrades::CanSpendPoint(const Character& character, StatType type) {
    if (!character.HasAvailablePassives()) return false;
    const int value = character.GetPassiveValueByType(type);
    switch (type) {
        case StatType::Size: return value < kMaxSize;
        case StatType::Primary:
        case StatType::Secondary:
            // Going from rank 1 to 2 takes 10 owned points and from 2 to 3 takes 20; at rank 3 the
            // slot is full. Owned points count here, spent or not.
            return value < Character::kMaxAbilityRank && PassivesOf(character) >= kPassivesPerRank * value;
        default: return value < Character::kMaxPassiveValue;
    }
}

int CharacterUpgrades::PassivePrice(const Character& character) {
    return Character::GetNextAdaptPrice(PassivesOf(character));
}

bool CharacterUpgrades::BuyPassive(const Character& character) {
    if (!character.IsLevelUp() || !Pay(PassivePrice(character), CurrencyType::Adapt, "passive_stat_add")) return false;
    character.IncreasePassives(character.GetCharacterProgress(), 1);
    const Ref<Achievement> maxed = CharacterManager::Instance().maxLevel;
    // Counted again after the increase, so the equality holds on the very purchase that reaches
    // the cap.
    if (maxed && PassivesOf(character) == GameSettings::MaxLevel) maxed->UpdateAchievement(1, true);
    Report(KVAnalytics::CharacterBuyPassive, character);
    return true;
}

int CharacterUpgrades::ResetPrice(const Character& character) {
    return PassivesOf(character) * kResetPricePerPoint;
}

bool CharacterUpgrades::BuyReset(const Character& character) {
    if (character.GetUsedPassivesCount() <= 0) return false;
    if (!Pay(ResetPrice(character), CurrencyType::Adapt, "passive_stat_reset")) return false;
    character.RemoveAllPassives();
    Report(KVAnalytics::CharacterResetPassive, character);
    return true;
}

bool CharacterUpgrades::CanBuyLevelUp(const Character& character) {
    return character.GetCharacterProgress() && !character.IsMaxLevel() && !character.IsMaxPassives();
}

int CharacterUpgrades::LevelUpPrice(const Character& character) {
    const CharacterRow row = character.GetCharacterProgress();
    const float missing = row ? ExperienceToNextLevel(*row) : 0;
    // The extra 1 keeps the price at one gem or more, even when no experience is missing. At a
    // ratio of 0.5, 51 missing points cost 25.5 + 1, rounded up to 27.
    return static_cast<int>(std::ceil(std::max(0.f, missing * GameSettings::ExpAdaptRatio) + 1));
}

bool CharacterUpgrades::BuyLevelUp(const Character& character) {
    if (!CanBuyLevelUp(character) || !Pay(LevelUpPrice(character), CurrencyType::Gem, "level_up")) return false;
    const CharacterRow row = character.GetCharacterProgress();
    // Adding the difference could round to just below the level that was paid for.
    row->experience = std::max(row->experience, CharacterManager::CalculateLevelExperience(row->level + 1));
    // The shared row already holds the raised total, so zero is added.
    character.AddExperience(row, 0);
    Report(KVAnalytics::CharacterBuyLevelUp, character);
    return true;
}

}  // namespace kelvarra
