/*
 * Runs a reward track paid for in shells: WeeklyProgress builds the rows, a ProgressRowUI sells
 * its reward, and ShellsAvailable draws the bar. The position on the track is held by
 * DailyQuestManager, which they share. A claim takes the shells, gives the reward, moves the
 * position and then raises OnRewardClaimed, on which the track makes the next row current and the
 * bar redraws. That event serves both the normal and the deep track, so the NextLevel handlers
 * compare its flag with their own `isDeep`. After the last row the repeating reward takes over.
 */
#include "meta/track/weekly_progress.h"

#include <fmt/format.h>

#include "core/analytics/kv_analytics.h"
#include "core/cloud/sync_manager.h"
#include "core/sound/sound_manager.h"
#include "core/wallet/currency_manager.h"
#include "engine/animation/tween_player.h"
#include "engine/data/schema.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "meta/characters/character.h"
#include "meta/quests/daily_quest_manager.h"
#include "meta/rewards/clam_reward.h"

namespace kelvarra {
namespace {

// The pause after each row: ten rows take half a second to appear.
constexpr float kRowStep = 0.05f;
constexpr float kScrollOutSeconds = 0.3f;
constexpr float kScrollBackSeconds = 0.5f;
constexpr float kShowEndSeconds = 2;
constexpr float kBannerSeconds = 0.3f;
constexpr float kClaimSeconds = 0.3f;
constexpr float kBarSeconds = 1;
constexpr float kBarEffectSeconds = 0.1f;
constexpr int kKelvarraRepeatingGems = 10;
constexpr int kDeepRepeatingGems = 20;
constexpr const char* kRepeatingItem = "repeating_deep_reward";

CurrencyType TrackCurrency(bool isDeep) {
    return isDeep ? CurrencyType::DeepShell : CurrencyType::Shell;
}

// Callers pass true for `notify` when the player taps and false when they only test or colour
// something.
bool HasShells(bool isDeep, int price, bool notify) {
    return isDeep ? CurrencyManager::ValidateDeepShells(price, notify) : CurrencyManager::ValidateShells(price, notify);
}

// Null for a reward that is not a fish, has no character set or is not yet claimed, so callers can
// use the result as a yes or no.
Ref<Character> OwnedCharacter(const Ref<ClamReward>& reward) {
    const Ref<CharacterReward> fish = reward.As<CharacterReward>();
    return fish && fish->character && fish->character->IsClaimed() ? fish->character : nullptr;
}

}  // namespace

KV_REGISTER(WeeklyProgress, Component);
KV_REGISTER(ProgressRowUI, Component);
KV_REGISTER(ShellsAvailable, Component);

void WeeklyProgress::Describe(Schema<WeeklyProgress>& type) {
    type.Field("isDeep", &WeeklyProgress::isDeep);
    type.Field("progressUIPrefab", &WeeklyProgress::progressUIPrefab).Required();
    type.Field("charUIPrefab", &WeeklyProgress::charUIPrefab).Required();
    type.Field("weeklyContainer", &WeeklyProgress::weeklyContainer).Required();
    type.Field("weeklyRewards", &WeeklyProgress::weeklyRewards).Required();
    type.Field("repeatingReward", &WeeklyProgress::repeatingReward).Required();
    type.Field("claimButtonSprite", &WeeklyProgress::claimButtonSprite);
    type.Field("defaultButtonSprite", &WeeklyProgress::defaultButtonSprite);
    type.Field("repeatingButtonImage", &WeeklyProgress::repeatingButtonImage).Required();
    type.Field("repeatingShellReq", &WeeklyProgress::repeatingShellReq).AtLeast(1);
    type.Field("repeatingClaimSFX", &WeeklyProgress::repeatingClaimSFX);
    type.Field("scrollRect", &WeeklyProgress::scrollRect).Required();
    type.Operation("LoadDailyQuests", &WeeklyProgress::LoadDailyQuests);
    type.Operation("RepeatingButtonClick", &WeeklyProgress::RepeatingButtonClick);
    type.Operation("Reload", &WeeklyProgress::Reload);
}

int WeeklyProgress::RepeatingGems() const {
    return isDeep ? kDeepRepeatingGems : kKelvarraRepeatingGems;
}

// Looks past owned fish without moving the stored position. If the position is 4 and entries 4 and
// 5 are owned fish, the price tested is that of place 6.
bool WeeklyProgress::CanClaimCurrent() const {
    const int count = static_cast<int>(weeklyRewards.size());
    int place = DailyQuestManager::Instance().RewardProgress(isDeep);
    while (place < count && OwnedCharacter(weeklyRewards[place])) ++place;
    return HasShells(isDeep, place < count ? DailyQuestManager::ShellPrice(place) : repeatingShellReq, false);
}

// Stops at the first reward that is not an owned fish, or at the end of the list, so a repeated
// call moves nothing further. The track and the bar can therefore both call it, in either order.
void WeeklyProgress::PassOverOwned(const std::vector<Ref<ClamReward>>& rewards, bool isDeep) {
    DailyQuestManager& quests = DailyQuestManager::Instance();
    // A fish that was won elsewhere keeps its place on the track, so that later places keep their prices.
    while (quests.RewardProgress(isDeep) < static_cast<int>(rewards.size()) &&
           OwnedCharacter(rewards[quests.RewardProgress(isDeep)]))
        quests.AdvanceRewardProgress(isDeep);
}

// The first call builds the rows; later ones only scroll back to the start, until Reload clears
// `isLoaded`.
void WeeklyProgress::LoadDailyQuests() {
    if (isLoaded) {
        StartRoutine(Scroll(0, kScrollBackSeconds));
        return;
    }
    isLoaded = true;
    progressUIList.clear();
    levelIndex = 0;
    StartRoutine(Load());
    RefreshRepeatingClaimButton(isDeep);
    // Reload comes through here again, and subscribing a second time could run NextLevel twice for
    // one claim.
    if (std::exchange(subscribed_, true)) return;
    ProgressRowUI::OnRewardClaimed.Subscribe(this, &WeeklyProgress::NextLevel);
    ProgressRowUI::OnRewardClaimed.Subscribe(this, &WeeklyProgress::RefreshRepeatingClaimButton);
}

void WeeklyProgress::Reload() {
    DailyQuestManager::Instance().LoadRewardProgress();
    if (!isLoaded) return;
    isLoaded = false;
    // Load may be waiting between two rows; left running, it would add old rows to the cleared
    // list.
    StopAllRoutines();
    weeklyContainer->DestroyChildren();
    progressUIList.clear();
    LoadDailyQuests();
}

void WeeklyProgress::OnWake() {
    // A load from the cloud may move either track, so the rows are made again from the stored position.
    SyncManager::OnLoadComplete.Subscribe(this, &WeeklyProgress::Reload);
}

void WeeklyProgress::OnDestroy() {
    ProgressRowUI::OnRewardClaimed.Unsubscribe(this);
}

Routine WeeklyProgress::Load() {
    // Must run before the position is read: the row at `position` is then not an owned fish, so
    // the first row built is the current one and matches `levelIndex` 0.
    PassOverOwned(weeklyRewards, isDeep);
    const int position = DailyQuestManager::Instance().RewardProgress(isDeep);
    weeklyContainer->SetActive(true);
    repeatingReward->SetActive(false);
    Ref<ProgressRowUI> fishRow;
    Clip fishCall;
    for (int index = position; index < static_cast<int>(weeklyRewards.size()); ++index) {
        const Ref<ClamReward>& reward = weeklyRewards[index];
        // Owned fish further on get no row, so list places and track places drift apart: from
        // position 3 with an owned fish at 5, the rows are for 3, 4 and 6. Each row is given its
        // track place, which sets its price.
        if (OwnedCharacter(reward)) continue;
        const Ref<CharacterReward> fish = reward.As<CharacterReward>();
        const Ref<ProgressRowUI> row =
            InitiateReward(fish ? *charUIPrefab : *progressUIPrefab, reward, index, index == position);
        progressUIList.push_back(row);
        if (fish && !fishRow) {
            fishRow = row;
            fishCall = fish->character->characterSFX;
        }
        co_await Wait(kRowStep, Clock::Real);
    }
    if (progressUIList.empty()) LoadRepeatingReward();
    co_await Scroll(1, kScrollOutSeconds);
    if (fishRow) {
        SoundManager::PlayRandomSfx(fishCall);
        Tween::PunchScale(fishRow->Object(), 0.5f, 1, 10, 1);
    }
    co_await Wait(kShowEndSeconds, Clock::Real);
    co_await Scroll(0, kScrollBackSeconds);
}

// The easing goes by the target: the move to 1 is smooth, and the return to 0 bounces.
Routine WeeklyProgress::Scroll(float to, float seconds) {
    scroll_ =
        Tween::To(*scrollRect, &ScrollView::position, to, seconds).Eased(to > 0 ? Ease::InOutQuad : Ease::OutBounce);
    co_await scroll_;
}

// The row is made under `weeklyContainer`, which is what Reload empties. `index` is the place on
// the track, not in `progressUIList`.
Ref<ProgressRowUI> WeeklyProgress::InitiateReward(const SceneObject& prefab, const Ref<ClamReward>& reward, int index,
                                                  bool active) {
    SceneObject& made = prefab.Instantiate(weeklyContainer.Get());
    made.SetActive(true);
    const Ref<ProgressRowUI> row = made.FindInChildren<ProgressRowUI>();
    row->LoadReward(reward, index, active, isDeep);
    return row;
}

void WeeklyProgress::LoadRepeatingReward() {
    weeklyContainer->SetActive(false);
    repeatingReward->SetActive(true);
}

// Claimed rows are not taken out of `progressUIList`, so `levelIndex` goes up by one for each
// claim and counts from the first row built.
void WeeklyProgress::NextLevel(bool deep) {
    if (deep != isDeep) return;
    PassOverOwned(weeklyRewards, isDeep);
    ++levelIndex;
    if (levelIndex < static_cast<int>(progressUIList.size()) && progressUIList[levelIndex]) {
        progressUIList[levelIndex]->SetCurrent(true);
        scrollRect->Reveal(progressUIList[levelIndex]->Object());
    } else {
        LoadRepeatingReward();
    }
}

void WeeklyProgress::RepeatingButtonClick() {
    // The balance is tested on each tap, so the reward can be bought repeatedly: 250 shells at a
    // price of 100 pay out twice and leave 50.
    if (!HasShells(isDeep, repeatingShellReq, true)) return RefreshRepeatingClaimButton(isDeep);
    CurrencyManager::UseCurrency(repeatingShellReq, TrackCurrency(isDeep), kRepeatingItem);
    CurrencyManager::AddCurrency(RepeatingGems(), Object(), CurrencyType::Gem, kRepeatingItem);
    SoundManager::PlayRandomSfx(repeatingClaimSFX);
    RefreshRepeatingClaimButton(isDeep);
}

// The argument fits the signature of OnRewardClaimed and is not read: the button follows this
// track's own shells.
void WeeklyProgress::RefreshRepeatingClaimButton(bool) {
    repeatingButtonImage->sprite =
        HasShells(isDeep, repeatingShellReq, false) ? claimButtonSprite : defaultButtonSprite;
}

void ProgressRowUI::Describe(Schema<ProgressRowUI>& type) {
    type.Field("valueText", &ProgressRowUI::valueText).Required();
    type.Field("priceText", &ProgressRowUI::priceText).Required();
    type.Field("claimSFX", &ProgressRowUI::claimSFX);
    type.Field("background", &ProgressRowUI::background).Required();
    type.Field("fade", &ProgressRowUI::fade).Required();
    type.Field("banner", &ProgressRowUI::banner);
    type.Field("bottomFade", &ProgressRowUI::bottomFade).Required();
    type.Field("highlight", &ProgressRowUI::highlight).Required();
    type.Field("valueIcon", &ProgressRowUI::valueIcon).Required();
    type.Field("claimButton", &ProgressRowUI::claimButton).Required();
    type.Field("activeColor", &ProgressRowUI::activeColor);
    type.Field("claimColor", &ProgressRowUI::claimColor);
    type.Field("tweenAnimation", &ProgressRowUI::tweenAnimation);
    type.Operation("ClaimReward", &ProgressRowUI::ClaimReward);
}

void ProgressRowUI::LoadReward(const Ref<ClamReward>& shown, int level, bool active, bool deep) {
    reward = shown;
    background->color = activeColor;
    fade->color = shown->color;
    isDeep = deep;
    if (shown->type == RewardType::Character) {
        valueText->SetTerm(shown->rewardName);
        if (banner) {
            banner->color = shown->color;
            banner->color.a = 0;
            Tween::Fade(*banner, 1, kBannerSeconds);
        }
    } else {
        // A value of 5 reads "5" for a zone and "+5" for the other rewards.
        valueText->SetText(shown->type == RewardType::Zone ? std::to_string(shown->value)
                                                           : fmt::format("+{}", shown->value));
    }
    progressLevel = level;
    shellFishRequired = DailyQuestManager::ShellPrice(level);
    valueIcon->sprite = shown->GetIcon();
    priceText->SetText(shellFishRequired);
    // Comes last because it may call Refresh, which reads `isDeep` and `shellFishRequired`.
    SetCurrent(active);
}

// Switching off touches only the highlight and the button; `isActive` stays set once a row has
// been current.
void ProgressRowUI::SetCurrent(bool current) {
    highlight->SetActive(current);
    claimButton->interactable = current;
    if (!current) return;
    isActive = true;
    background->color = activeColor;
    Object().SetLocalScale(1);
    // The balance can change while the row waits to be claimed, so its tint has to follow the
    // wallet.
    CurrencyManager::OnCurrencyChanged.Subscribe(this, &ProgressRowUI::Refresh);
    if (tweenAnimation) tweenAnimation->Play();
    Refresh();
}

void ProgressRowUI::Refresh() {
    bottomFade->color = HasShells(isDeep, shellFishRequired, false) ? claimColor : activeColor;
}

void ProgressRowUI::ClaimReward() {
    // Only the current row pays, and only once, though its button is tapped again while it shrinks away.
    if (!isActive || claimed_) return;
    // The test runs first, with its notice. Without enough shells the claim goes on only on the
    // normal track, and only when Engine::IsDebug is true.
    if (!HasShells(isDeep, shellFishRequired, true) && (isDeep || !Engine::IsDebug())) return;
    claimed_ = true;
    CurrencyManager::UseCurrency(shellFishRequired, TrackCurrency(isDeep),
                                 isDeep ? "progress_deep" : "progress_kelvarra");
    reward->GetReward(Object());
    SoundManager::PlayRandomSfx(claimSFX);
    DailyQuestManager& quests = DailyQuestManager::Instance();
    // The position moves before the event is raised, because both NextLevel handlers read it.
    quests.AdvanceRewardProgress(isDeep);
    claimButton->interactable = false;
    Tween::Scale(Object(), 0, kClaimSeconds).Then(this, [this] { Object().Destroy(); });
    OnRewardClaimed.Raise(isDeep);
    // Sent after the event, so that the place reported includes owned fish that NextLevel has
    // passed over.
    KVAnalytics::SetUserProperty(isDeep ? KVAnalytics::DeepProgress : KVAnalytics::KelvarraProgress,
                                 std::to_string(quests.RewardProgress(isDeep)));
}

void ShellsAvailable::Describe(Schema<ShellsAvailable>& type) {
    type.Field("barFill", &ShellsAvailable::barFill).Required();
    type.Field("barEffectFill", &ShellsAvailable::barEffectFill).Required();
    type.Field("shellIcon", &ShellsAvailable::shellIcon).Required();
    type.Field("levelContainer", &ShellsAvailable::levelContainer).Required();
    type.Field("completeColor", &ShellsAvailable::completeColor);
    type.Field("defaultColor", &ShellsAvailable::defaultColor);
    type.Field("levelText", &ShellsAvailable::levelText).Required();
    type.Field("valueText", &ShellsAvailable::valueText).Required();
    type.Field("weeklyProgress", &ShellsAvailable::weeklyProgress).Required();
    type.Field("notifySFX", &ShellsAvailable::notifySFX);
    type.Field("levelUpSFX", &ShellsAvailable::levelUpSFX);
    type.Field("isDeep", &ShellsAvailable::isDeep);
    type.Operation("Init", &ShellsAvailable::Init);
}

void ShellsAvailable::Init() {
    // A second call must not subscribe the handlers again.
    if (std::exchange(isLoaded, true)) return;
    // The bar may start before the track has built its rows, so it moves the position itself
    // before reading it.
    WeeklyProgress::PassOverOwned(weeklyProgress->weeklyRewards, isDeep);
    progressLevel = DailyQuestManager::Instance().RewardProgress(isDeep);
    SetProgress();
    CurrencyManager::OnCurrencyChanged.Subscribe(this, [this](int, int, CurrencyType type) {
        if (type == CurrencyType::Shell || type == CurrencyType::DeepShell) SetProgress();
    });
    CurrencyManager::OnInsufficientCurrency.Subscribe(
        this, [this](CurrencyType type) { OnInsufficient(static_cast<int>(type)); });
    ProgressRowUI::OnRewardClaimed.Subscribe(this, &ShellsAvailable::NextLevel);
}

void ShellsAvailable::NextLevel(bool deep) {
    if (deep != isDeep) return;
    // The track may have passed over a fish that is already owned.
    progressLevel = DailyQuestManager::Instance().RewardProgress(isDeep);
    SetProgress();
}

// Past the last reward the bar counts towards the repeating one and hides the level badge: 40
// shells at a price of 100 read "40 / 100" and fill it to 0.4.
void ShellsAvailable::SetProgress() {
    const float balance = static_cast<float>(CurrencyManager::GetCurrency(TrackCurrency(isDeep)));
    float target = 0;
    if (progressLevel >= static_cast<int>(weeklyProgress->weeklyRewards.size())) {
        levelContainer->Object().SetActive(false);
        valueText->SetText(fmt::format("{} / {}", static_cast<int>(balance), weeklyProgress->repeatingShellReq));
        target = balance / static_cast<float>(weeklyProgress->repeatingShellReq);
    } else {
        levelContainer->Object().SetActive(true);
        levelText->SetText(progressLevel);
        valueText->SetText(
            fmt::format("{} / {}", static_cast<int>(balance), DailyQuestManager::ShellPrice(progressLevel)));
        target = balance / DailyQuestManager::GetLevelShellRequirement(progressLevel);
        // `effect` is true while the badge punch runs, and keeps further balance changes from
        // starting the punch and its sound again.
        if (!effect) {
            if (target >= 1) {
                levelContainer->color = completeColor;
                effect = true;
                Tween::PunchScale(levelContainer->Object(), 1, 0.3f, 3, 0).Then(this, [this] { effect = false; });
                SoundManager::PlayRandomSfx(levelUpSFX);
            } else {
                levelContainer->color = defaultColor;
            }
        }
    }
    // Clamped because the balance can exceed the price: 250 shells against 100 give 2.5, which
    // fills the bar to 1. The effect bar gets there in 0.1 seconds, and the main one catches up
    // over a second.
    Tween::To(*barFill, &Image::fill, std::min(target, 1.f), kBarSeconds);
    Tween::To(*barEffectFill, &Image::fill, std::min(target, 1.f), kBarEffectSeconds);
}

// Shortages of other currencies are dropped here. Each shortage of shells plays the sound, but the
// icon is punched again only after the last punch has ended.
void ShellsAvailable::OnInsufficient(int type) {
    if (static_cast<CurrencyType>(type) != CurrencyType::Shell) return;
    SoundManager::PlayRandomSfx(notifySFX);
    if (punch_.IsPlaying()) return;
    punch_ = Tween::PunchPosition(shellIcon, {2.5f, 2.5f}, 0.5f, 10, 1);
}

}  // namespace kelvarra
