/*
 * Defines challenge assets and keeps each one's progress in a stored row that is looked up by the
 * asset's name. Activate makes the row and marks it active; Complete and Claim fetch it, change
 * their own copy, clear the active flag and write it back. No progress is cached here: each query
 * reads the repository again, so a change counts only once it has been written.
 */
#include "meta/challenges/challenge.h"

#include <set>

#include "core/levels/level.h"
#include "core/saves/local_repository.h"
#include "core/settings/game_settings.h"
#include "core/util/date_time_text.h"
#include "core/wallet/currency_manager.h"
#include "engine/data/schema.h"
#include "meta/characters/character.h"

namespace kelvarra {
namespace {

constexpr int kPricePerPassive = 100;

}  // namespace

KV_REGISTER(ChallengeObjective, Asset);
KV_REGISTER(Challenge, Asset);

void ChallengeObjective::Describe(Schema<ChallengeObjective>& type) {
    type.Field("icon", &ChallengeObjective::icon);
    type.Field("targetKey", &ChallengeObjective::targetKey).Required();
    type.Field("value", &ChallengeObjective::value).AtLeast(1);
}

void Challenge::Describe(Schema<Challenge>& type) {
    type.Field("level", &Challenge::level).Required();
    // Must be above zero because the countdown divides the time left by it to size the bar.
    type.Field("timeLimit", &Challenge::timeLimit).Required().Above(0);
    type.Field("isHardmode", &Challenge::isHardmode);
    type.Field("passivesRequired", &Challenge::passivesRequired).Between(0, GameSettings::MaxLevel);
    type.Field("objectives", &Challenge::objectives).Required();
}

void Challenge::OnLoaded() {
    std::set<std::string> targets;
    for (const Ref<ChallengeObjective>& objective : objectives) {
        // The running display tallies objectives in a map by target key, so a second one with the
        // same key would replace the first there.
        Expect(targets.insert(objective->targetKey).second, "only one objective for " + objective->targetKey);
    }
}

// Takes the first active row of the character and looks for its challenge in the character's own
// list. A row whose challenge is not listed, or is for the other difficulty, gives null just as a
// missing row does.
Ref<Challenge> Challenge::GetActivePlayerChallenge(const Character& character) {
    const auto row = LocalRepository::Instance().First(Where(&ChallengeProgress::playerKey) == character.key &&
                                                       Where(&ChallengeProgress::isActive) == true);
    if (!row || character.GetActiveCharacterFriend()) return nullptr;
    for (const Ref<Challenge>& challenge : character.challenges) {
        if (challenge->Name() == row->key && challenge->isHardmode == GameSettings::HardMode()) return challenge;
    }
    return nullptr;
}

std::optional<ChallengeProgress> Challenge::GetChallengeProgress() const {
    return LocalRepository::Instance().GetByKey<ChallengeProgress>(Name());
}

bool Challenge::IsCompleted() const {
    const auto row = GetChallengeProgress();
    return row && row->isCompleted;
}

int Challenge::GetAttemptPrice() const {
    // The default of 5 passives costs 5 * 100 = 500.
    return passivesRequired * kPricePerPassive;
}

bool Challenge::PayAttempt() const {
    if (!CurrencyManager::ValidateAdapts(GetAttemptPrice(), true)) return false;
    CurrencyManager::UseCurrency(GetAttemptPrice(), CurrencyType::Adapt, "challenge_adapt_cost");
    return true;
}

void Challenge::Activate(const Character& character) const {
    // A completed or claimed row counts too, so activating again leaves earlier progress as it
    // was.
    if (GetChallengeProgress()) return;
    ChallengeProgress row;
    row.key = Name();
    row.isActive = true;
    row.playerKey = character.key;
    LocalRepository::Instance().Insert(row);
}

void Challenge::Complete(const Character& character) const {
    auto row = GetChallengeProgress();
    if (!row) return;
    row->playerKey = character.key;
    row->isCompleted = true;
    // GetActivePlayerChallenge asks for active rows only, so this one no longer matches.
    row->isActive = false;
    row->dateCompleted = DateTimeText::Now();
    LocalRepository::Instance().Update(*row);
}

void Challenge::Claim(int difficultyLevel) const {
    auto row = GetChallengeProgress();
    if (!row) return;
    row->isClaimed = true;
    row->isActive = false;
    row->level = difficultyLevel;
    LocalRepository::Instance().Update(*row);
}

}  // namespace kelvarra
