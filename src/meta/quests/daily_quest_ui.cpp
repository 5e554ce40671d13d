/*
 * Draws a daily-quest slot's card, handles its claims and changes, and runs the two controls that
 * replace quests in bulk. The card holds no copy of its quest: drawing, claiming and changing each
 * fetch the stored row from DailyQuestManager, and changes are written through LocalRepository
 * before UpdateGUI reads them back. Gem-priced operations check the balance before they spend. A
 * claim reports to rewardTimer and raises OnDailyQuestCompleted, to which NewQuests listens. Bulk
 * replacement is left to the manager, whose OnResetAll event makes each subscribed card redraw.
 */
#include "meta/quests/daily_quest_ui.h"

#include <fmt/format.h>

#include "core/analytics/kv_analytics.h"
#include "core/saves/local_repository.h"
#include "core/saves/player_stats.h"
#include "core/settings/game_settings.h"
#include "core/sound/sound_manager.h"
#include "core/util/date_time_text.h"
#include "core/wallet/currency_manager.h"
#include "engine/animation/tween.h"
#include "engine/data/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "meta/rewards/clam_reward.h"
#include "ui/widgets/reward_timer.h"

namespace kelvarra {
namespace {

constexpr float kRevealSeconds = 0.3f;
constexpr const char* kChangeItem = "daily_quest_change";
constexpr const char* kNewItem = "daily_quest_new";

// Switches both widgets on or off together, so a card that moves from a quest with two rewards to
// one with a single reward does not keep the old second one. A reward with value 50 reads "+50".
void ShowReward(const Ref<ClamReward>& reward, Label& text, Image& icon) {
    text.Object().SetActive(static_cast<bool>(reward));
    icon.Object().SetActive(static_cast<bool>(reward));
    if (!reward) return;
    text.SetText(fmt::format("+{}", reward->value));
    icon.sprite = reward->GetIcon();
}

bool AnyClaimed() {
    return !LocalRepository::Instance().SearchFor(Where(&DailyQuestProgress::isClaimed) == true).empty();
}

}  // namespace

KV_REGISTER(DailyQuestUI, Component);
KV_REGISTER(NewQuests, Component);
KV_REGISTER(ResetQuests, Component);

void DailyQuestUI::Describe(Schema<DailyQuestUI>& type) {
    type.Field("questSlot", &DailyQuestUI::questSlot).AtLeast(1);
    type.Field("questType", &DailyQuestUI::questType);
    type.Field("isDeepQuest", &DailyQuestUI::isDeepQuest);
    type.Field("changeCost", &DailyQuestUI::changeCost).AtLeast(0);
    type.Field("newCost", &DailyQuestUI::newCost).AtLeast(0);
    type.Field("rewardTimer", &DailyQuestUI::rewardTimer).Required();
    type.Field("headerText", &DailyQuestUI::headerText).Required();
    type.Field("rewardText", &DailyQuestUI::rewardText).Required();
    type.Field("rewardText2", &DailyQuestUI::rewardText2).Required();
    // The one widget reference that may be left unset; UpdateGUI tests it before use, whereas the
    // required ones are dereferenced directly.
    type.Field("progressText", &DailyQuestUI::progressText);
    type.Field("timeLeftText", &DailyQuestUI::timeLeftText).Required();
    type.Field("changeCostText", &DailyQuestUI::changeCostText).Required();
    type.Field("questIcon", &DailyQuestUI::questIcon).Required();
    type.Field("rewardIcon", &DailyQuestUI::rewardIcon).Required();
    type.Field("rewardIcon2", &DailyQuestUI::rewardIcon2).Required();
    type.Field("barFill", &DailyQuestUI::barFill).Required();
    type.Field("claimButton", &DailyQuestUI::claimButton).Required();
    type.Field("changeButton", &DailyQuestUI::changeButton).Required();
    type.Field("timeAdButton", &DailyQuestUI::timeAdButton).Required();
    type.Field("readyButton", &DailyQuestUI::readyButton).Required();
    type.Field("contentPanel", &DailyQuestUI::contentPanel).Required();
    type.Field("timePanel", &DailyQuestUI::timePanel).Required();
    type.Field("claimSFX", &DailyQuestUI::claimSFX);
    type.Field("changeSFX", &DailyQuestUI::changeSFX);
    type.Operation("UpdateGUI", &DailyQuestUI::UpdateGUI);
    // ChangeQuest returns a bool for callers in code; the lambda drops it, so this operation
    // returns nothing, like the others.
    type.Operation("ChangeQuest", [](DailyQuestUI& card) { card.ChangeQuest(); });
    type.Operation("GemChangeQuest", &DailyQuestUI::GemChangeQuest);
    type.Operation("OnGetNewQuestClicked", &DailyQuestUI::OnGetNewQuestClicked);
    type.Operation("ClaimReward", &DailyQuestUI::ClaimReward);
    type.Operation("UpdateTimeLeft", &DailyQuestUI::UpdateTimeLeft);
}

void DailyQuestUI::OnStart() {
    changeCostText->SetText(changeCost);
    // A bulk replacement may have given this slot its next quest.
    DailyQuestManager::OnResetAll.Subscribe(this, &DailyQuestUI::UpdateGUI);
    UpdateGUI();
}

// Shows one of two faces: the quest with its progress, or the cooldown panel. Fetching the pair
// can itself give an empty slot its first quest, so a redraw may also write to the store.
void DailyQuestUI::UpdateGUI() {
    const DailyQuestProgressPair pair =
        DailyQuestManager::Instance().GetDailyQuestPair(questSlot, questType, isDeepQuest);
    const DailyQuestProgress& row = pair.Progress;
    // A row whose quest cannot be found is treated like a claimed one. This test must stay ahead
    // of the dereference of pair.DailyQuest below.
    if (row.isClaimed || !pair.DailyQuest) {
        contentPanel->SetActive(false);
        timePanel->SetActive(true);
        const bool isReady = rewardTimer->IsTimeCompleted();
        readyButton->Object().SetActive(isReady);
        timeAdButton->Object().SetActive(!isReady);
        if (!isReady) rewardTimer->StartTimer();
        return;
    }
    const DailyQuest& quest = *pair.DailyQuest;
    contentPanel->SetActive(true);
    timePanel->SetActive(false);
    headerText->SetTerm(quest.dailyQuestName);
    ShowReward(quest.reward, *rewardText, *rewardIcon);
    ShowReward(quest.reward2, *rewardText2, *rewardIcon2);
    // Both sides are cast because integer division would leave the bar empty until the end: 3 of
    // 12 gives 0.25, not 0.
    barFill->fill = static_cast<float>(row.progress) / static_cast<float>(quest.untilComplete);
    if (progressText) progressText->SetText(fmt::format("{} / {}", row.progress, quest.untilComplete));
    questIcon->sprite = quest.icon;
    // The two buttons exclude each other: once a quest is completed, the card offers its claim and
    // no longer its change.
    claimButton->Object().SetActive(row.isCompleted);
    changeButton->Object().SetActive(!row.isCompleted);
}

// Passes the current questKey so that the draw avoids the quest already in the slot. Nothing is
// stored here, which lets BuyChange use it as a mere test.
std::optional<DailyQuestProgress> DailyQuestUI::DrawNext(const DailyQuestProgressPair& pair) const {
    std::optional<DailyQuestProgress> next =
        DailyQuestManager::Instance().GetNewQuest(questSlot, pair.Progress.questKey, questType, isDeepQuest);
    if (!next) return std::nullopt;
    // The drawn row is new and unsaved. Taking over the old id and key makes Update overwrite this
    // slot's row instead of addressing another.
    next->id = pair.Progress.id;
    next->key = pair.Progress.key;
    return next;
}

// Returns false before any sound, write or animation when there is nothing else to draw. Otherwise
// the row is stored first, since UpdateGUI reads it from the store again.
bool DailyQuestUI::ChangeQuest() {
    const DailyQuestProgressPair pair =
        DailyQuestManager::Instance().GetDailyQuestPair(questSlot, questType, isDeepQuest);
    const std::optional<DailyQuestProgress> next = DrawNext(pair);
    if (!next) return false;
    SoundManager::PlayRandomSfx(changeSFX);
    LocalRepository::Instance().Update(*next);
    UpdateGUI();
    // Comes after UpdateGUI so that the new icon, not the old one, grows from nothing to full size
    // while the header types itself in over the same 0.3 seconds.
    questIcon->Object().SetLocalScale(0);
    Tween::Scale(questIcon, 1, kRevealSeconds);
    headerText->TypeIn(kRevealSeconds);
    return true;
}

// Goes from balance check to trial draw to payment to change. The trial draw only proves that a
// quest is available; ChangeQuest draws again, and that second result is the one stored.
void DailyQuestUI::BuyChange(int cost, const char* itemName) {
    if (!CurrencyManager::ValidateGems(cost, true)) return;
    // Nothing is spent on a change that has nothing to change to.
    const DailyQuestProgressPair pair =
        DailyQuestManager::Instance().GetDailyQuestPair(questSlot, questType, isDeepQuest);
    if (!DrawNext(pair)) return SoundManager::PlayFailSFX();
    CurrencyManager::UseCurrency(cost, CurrencyType::Gem, itemName);
    ChangeQuest();
}

void DailyQuestUI::GemChangeQuest() {
    BuyChange(changeCost, kChangeItem);
}

void DailyQuestUI::OnGetNewQuestClicked() {
    BuyChange(newCost, kNewItem);
}

void DailyQuestUI::ClaimReward() {
    DailyQuestProgressPair pair = DailyQuestManager::Instance().GetDailyQuestPair(questSlot, questType, isDeepQuest);
    // Refers to the local pair, not to the store, so the edits below take effect only with the
    // Update call.
    DailyQuestProgress& row = pair.Progress;
    // The stored row decides, so that a second tap, or a second card, cannot pay again.
    if (!pair.DailyQuest || !row.isCompleted || row.isClaimed) return UpdateGUI();
    pair.DailyQuest->reward->GetReward(Object());
    row.isClaimed = true;
    row.isDeep = isDeepQuest;
    row.dateCompleted = DateTimeText::Now();
    if (pair.DailyQuest->reward2) pair.DailyQuest->reward2->GetReward(Object());
    SoundManager::PlayRandomSfx(claimSFX);
    rewardTimer->RewardClaimed();
    // Must precede the event and UpdateGUI: listeners may count on a claimed row being stored, and
    // the redraw would otherwise still find the quest unclaimed and show its content.
    LocalRepository::Instance().Update(row);
    OnDailyQuestCompleted.Raise();
    UpdateGUI();
    KVAnalytics::LogEvent(KVAnalytics::DailyQuestClaimed,
                          {{KVAnalytics::DayProgress, static_cast<int>(GameSettings::DayProgress)},
                           {KVAnalytics::TotalStars, PlayerStats::GetTotalStars()},
                           {KVAnalytics::LevelsCompleted, PlayerStats::GetLevelsCompleted()}});
}

void DailyQuestUI::UpdateTimeLeft() {
    timeLeftText->SetText(rewardTimer->GetTimeLeftLongFormatted());
}

void NewQuests::Describe(Schema<NewQuests>& type) {
    type.Field("isDeep", &NewQuests::isDeep);
    type.Field("button", &NewQuests::button).Required();
    type.Operation("NewDailyQuests", &NewQuests::NewDailyQuests);
    type.Operation("Refresh", &NewQuests::Refresh);
}

// The store is searched only once, for claims made before this control started; later ones arrive
// through the event.
void NewQuests::OnStart() {
    button->interactable = AnyClaimed();
    DailyQuestUI::OnDailyQuestCompleted.Subscribe(this, &NewQuests::Refresh);
}

// Needs no search of its own when the event calls it, because ClaimReward has stored the claimed
// row before raising.
void NewQuests::Refresh() {
    button->interactable = true;
}

// Costs one gem however many rows are replaced, unlike a card's newCost, which pays for a single
// slot.
void NewQuests::NewDailyQuests() {
    if (!CurrencyManager::ValidateGems(1, true)) return;
    CurrencyManager::UseCurrency(1, CurrencyType::Gem, kNewItem);
    DailyQuestManager::Instance().NewDailyQuests(isDeep);
}

void ResetQuests::Describe(Schema<ResetQuests>& type) {
    type.Field("isDeep", &ResetQuests::isDeep);
    type.Operation("ResetDailyQuests", &ResetQuests::ResetDailyQuests);
}

// Also a flat gem for the whole depth, but booked under the change item, as a card's
// GemChangeQuest is.
void ResetQuests::ResetDailyQuests() {
    if (!CurrencyManager::ValidateGems(1, true)) return;
    CurrencyManager::UseCurrency(1, CurrencyType::Gem, kChangeItem);
    DailyQuestManager::Instance().ResetDailyQuests(isDeep);
}

}  // namespace kelvarra
