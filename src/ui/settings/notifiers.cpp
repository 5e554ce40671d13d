/*
 * Shows or hides notification badges, depending on whether something is waiting for the player.
 * `Refresh` asks `ShowNotificationCriteria` and switches the badge's own object to match. The
 * criteria look at the stored progress or the wallet on every call and keep no result, so a badge
 * is as current as its last refresh. The `OnWake` methods here therefore subscribe to the events
 * that can change the answer.
 */
#include "ui/settings/notifiers.h"

#include <algorithm>

#include "core/saves/local_repository.h"
#include "core/wallet/currency_manager.h"
#include "engine/data/schema.h"
#include "meta/achievements/achievement_screen.h"
#include "meta/characters/character.h"
#include "meta/quests/daily_quest_manager.h"
#include "meta/quests/daily_quest_ui.h"
#include "meta/track/rare_shell_reward_gui.h"
#include "meta/track/weekly_progress.h"

namespace kelvarra {

KV_REGISTER(Notifier, Component);

void Notifier::Describe(Schema<Notifier>& type) {
    type.Operation("Refresh", &Notifier::Refresh);
}

// A badge that hides itself also makes its own object inactive. It can only come back if its
// events still reach it then, so the subscriptions are not tied to being enabled.
void Notifier::Refresh() {
    Object().SetActive(ShowNotificationCriteria());
}

KV_REGISTER(AchievementNotifier, Notifier);

void AchievementNotifier::Describe(Schema<AchievementNotifier>&) {}

void AchievementNotifier::OnWake() {
    AchievementRow::OnClaimedReward.Subscribe(this, &AchievementNotifier::Refresh);
}

// One completed and unclaimed row is enough. Claiming the last of them hides the badge.
bool AchievementNotifier::ShowNotificationCriteria() const {
    const auto rows = LocalRepository::Instance().GetAll<AchievementProgress>();
    return std::ranges::any_of(rows, [](const AchievementProgress& row) { return row.isCompleted && !row.isClaimed; });
}

KV_REGISTER(CharacterNotifier, Notifier);

void CharacterNotifier::Describe(Schema<CharacterNotifier>&) {}

void CharacterNotifier::OnWake() {
    Character::OnPassiveAdded.Subscribe(this, &CharacterNotifier::Refresh);
    Character::OnLevelUp.Subscribe(this, &CharacterNotifier::Refresh);
}

// A character counts while it is unclaimed, or while it has fewer passives than levels: level 3
// with 2 passives shows the badge, and with 3 it no longer does. Both a level-up and a new passive
// can tip this, hence the two events above.
bool CharacterNotifier::ShowNotificationCriteria() const {
    const auto rows = LocalRepository::Instance().GetAll<CharacterProgress>();
    return std::ranges::any_of(rows,
                               [](const CharacterProgress& row) { return !row.isClaimed || row.passives < row.level; });
}

KV_REGISTER(DailyQuestNotifier, Notifier);

void DailyQuestNotifier::Describe(Schema<DailyQuestNotifier>& type) {
    type.Field("isDeep", &DailyQuestNotifier::isDeep);
}

void DailyQuestNotifier::OnWake() {
    DailyQuestUI::OnDailyQuestCompleted.Subscribe(this, &DailyQuestNotifier::Refresh);
    // Swapping the quests may replace one that was done and not yet claimed.
    DailyQuestManager::OnResetAll.Subscribe(this, [this](const std::vector<DailyQuestProgress>&) { Refresh(); });
}

// Both kinds of quest lie in the same table, so a badge has to pick out its own kind. A finished
// deep quest leaves the other badge as it is.
bool DailyQuestNotifier::ShowNotificationCriteria() const {
    const auto rows = LocalRepository::Instance().GetAll<DailyQuestProgress>();
    return std::ranges::any_of(rows, [this](const DailyQuestProgress& row) {
        return row.isCompleted && !row.isClaimed && row.isDeep == isDeep;
    });
}

KV_REGISTER(ReefNotifier, Notifier);

void ReefNotifier::Describe(Schema<ReefNotifier>& type) {
    type.Field("kelvarraNotifiers", &ReefNotifier::kelvarraNotifiers);
}

// The badges are asked for their criteria, not for whether they are visible, so the answer does
// not depend on when they were last refreshed. An empty list hides this one.
bool ReefNotifier::ShowNotificationCriteria() const {
    return std::ranges::any_of(kelvarraNotifiers,
                               [](const Ref<Notifier>& badge) { return badge->ShowNotificationCriteria(); });
}

KV_REGISTER(ShellNotifier, Notifier);

void ShellNotifier::Describe(Schema<ShellNotifier>& type) {
    type.Field("wp", &ShellNotifier::wp);
    type.Field("isDeep", &ShellNotifier::isDeep);
}

void ShellNotifier::OnWake() {
    // The event serves both tracks and says which one it was, so claims on the other track are
    // ignored.
    ProgressRowUI::OnRewardClaimed.Subscribe(this, [this](bool deep) {
        if (deep == isDeep) Refresh();
    });
    // The repeating reward is bought without a claim, and shells come in from the trade desks.
    CurrencyManager::OnCurrencyChanged.Subscribe(this, [this](int, int, CurrencyType type) {
        // Each badge follows a single currency. A change of gems, for instance, does not make it
        // check its rewards again.
        if (type == (isDeep ? CurrencyType::DeepShell : CurrencyType::Shell)) Refresh();
    });
}

bool ShellNotifier::ShowNotificationCriteria() const {
    // The wallet and the quests are made on first use, which on a fresh start may come after the badge has woken.
    return wp && wp->CanClaimCurrent();
}

KV_REGISTER(ShellShopNotifier, Notifier);

void ShellShopNotifier::Describe(Schema<ShellShopNotifier>& type) {
    type.Field("shellRequired", &ShellShopNotifier::shellRequired).AtLeast(0);
}

void ShellShopNotifier::OnWake() {
    RareShellRewardGUI::OnClaimReward.Subscribe(this, &ShellShopNotifier::Refresh);
}

// Each balance is compared by itself and they are not added up: with `shellRequired` at 10, three
// balances of 4 keep the badge hidden, while a single one of 15 shows it.
bool ShellShopNotifier::ShowNotificationCriteria() const {
    return std::ranges::any_of(
        std::array{CurrencyType::GoldShell, CurrencyType::GemShell, CurrencyType::PearlShell},
        [this](CurrencyType type) { return CurrencyManager::GetCurrency(type) > shellRequired; });
}

}  // namespace kelvarra
