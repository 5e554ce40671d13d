/*
 * Builds the achievement tabs, pays claimed rewards and keeps the scores on screen in step. A
 * category makes its rows over several frames from the registry's pairs, and each row shares its
 * progress with the registry. ClaimReward pays, stores the claim and raises OnClaimedReward, on
 * which the category, the header, the points label and the character buttons each bring themselves
 * up to date. When the registry reloads, a loaded category drops its rows and stays empty until
 * GetCategoryAchievements is called again.
 */
#include "meta/achievements/achievement_screen.h"

#include <stdexcept>

#include <fmt/format.h>

#include "core/saves/local_repository.h"
#include "core/sound/sound_manager.h"
#include "core/util/type_extensions.h"
#include "core/wallet/currency_manager.h"
#include "engine/animation/tween.h"
#include "engine/data/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/popup.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"
#include "levels/effects/effect_manager.h"
#include "meta/achievements/achievement.h"
#include "meta/achievements/achievement_manager.h"
#include "meta/characters/character.h"
#include "meta/characters/character_manager.h"

namespace kelvarra {
namespace {

constexpr float kTweenSeconds = 0.3f;
constexpr float kClaimPunch = 1.5f;
constexpr float kClaimPunchSeconds = 1;
constexpr int kClaimVibrato = 10;
constexpr int kLabelVibrato = 2;
constexpr float kScrollDelay = 0.2f;
constexpr float kNoticeSeconds = 2;
constexpr float kFailPunch = 2;
constexpr float kFailSeconds = 0.5f;
constexpr const char* kItemName = "achievement_reward";

/// The currency that a reward type pays at a claim; empty for the types that pay nothing.
std::optional<CurrencyType> PaidIn(RewardType type) {
    switch (type) {
        case RewardType::Adapts: return CurrencyType::Adapt;
        case RewardType::Gem: return CurrencyType::Gem;
        case RewardType::Clam: return CurrencyType::Clam;
        case RewardType::FriendToken: return CurrencyType::FriendToken;
        case RewardType::Energy:
        case RewardType::Achievement:
        case RewardType::Character:
        case RewardType::Shell:
        case RewardType::Zone: return std::nullopt;
    }
    // Only a value outside the enumeration gets here. The switch has no default, so a compiler can
    // warn when a new type is left out.
    throw std::out_of_range(fmt::format("no reward type {}", static_cast<int>(type)));
}

// A character counts as owned only when it has a row and that row is claimed.
bool IsOwned(const Character& character) {
    const CharacterRow row = character.GetCharacterProgress();
    return row && row->isClaimed;
}

void PunchLabel(const Ref<Label>& label) {
    // The opposite signs squeeze the label's width while its height stretches.
    Tween::PunchScale(label, PerAxis(-0.1f, 0.1f), kTweenSeconds, kLabelVibrato, 1);
}

std::string ScoreText(float current, float total) {
    return fmt::format("{}/{}", static_cast<int>(current), static_cast<int>(total));
}

}  // namespace

KV_REGISTER(AchievementRow, Component);
KV_REGISTER(AchievementCategory, Component);
KV_REGISTER(AchievementButton, Component);
KV_REGISTER(AchievementHeader, Component);
KV_REGISTER(AchievementPointsAvailable, Component);

void AchievementRow::Describe(Schema<AchievementRow>& type) {
    type.Field("rowImage", &AchievementRow::rowImage).Required();
    type.Field("icon", &AchievementRow::icon).Required();
    type.Field("typeIcon", &AchievementRow::typeIcon);
    type.Field("rewardIcon", &AchievementRow::rewardIcon).Required();
    type.Field("nameLabel", &AchievementRow::nameLabel).Required();
    type.Field("descriptionLabel", &AchievementRow::descriptionLabel).Required();
    type.Field("valueBlock", &AchievementRow::valueBlock).Required();
    type.Field("valueLabel", &AchievementRow::valueLabel).Required();
    type.Field("rewardBlock", &AchievementRow::rewardBlock).Required();
    type.Field("rewardLabel", &AchievementRow::rewardLabel).Required();
    type.Field("pointsBlock", &AchievementRow::pointsBlock).Required();
    type.Field("pointsLabel", &AchievementRow::pointsLabel).Required();
    type.Field("progressLabel", &AchievementRow::progressLabel);
    type.Field("progressBar", &AchievementRow::progressBar);
    type.Field("completedIcon", &AchievementRow::completedIcon).Required();
    type.Field("button", &AchievementRow::button).Required();
    type.Field("defaultSprite", &AchievementRow::defaultSprite);
    type.Field("claimSprite", &AchievementRow::claimSprite);
    type.Field("completedSprite", &AchievementRow::completedSprite);
    type.Field("defaultColor", &AchievementRow::defaultColor);
    type.Field("completedBarColor", &AchievementRow::completedBarColor);
    type.Field("claimSFX", &AchievementRow::claimSFX);
    type.Field("hasProgress", &AchievementRow::hasProgress);
    type.Operation("ClaimReward", &AchievementRow::ClaimReward);
}

void AchievementRow::OnEnable() {
    // Brings the row up to date with progress made while it was disabled, when it hears no
    // updates.
    LoadRow();
    Achievement::OnAchievementUpdated.SubscribeWhileEnabled(this, &AchievementRow::LoadRow);
}

void AchievementRow::LoadRow() {
    // Load activates a new row before giving it an achievement, so enabling it can lead here with
    // nothing to show.
    if (!achievement) return;
    icon->sprite = achievement->icon;
    icon->color = achievement->color;
    // Looked up anew each time: the first report creates a row where there was none, and a reload
    // of the registry replaces the row objects.
    if (const AchievementProgressPair* pair = AchievementManager::Instance().FindPair(achievement->key))
        progress = pair->progress;
    SetState();
    const EffectManager& effects = EffectManager::Instance();
    switch (achievement->rewardType) {
        case RewardType::Adapts: rewardIcon->sprite = effects.goldIcon; break;
        case RewardType::Gem: rewardIcon->sprite = effects.gemIcon; break;
        case RewardType::Clam: rewardIcon->sprite = effects.pearlIcon; break;
        case RewardType::FriendToken: rewardIcon->sprite = effects.friendToken; break;
        // Called only for its check: a value outside the enumeration throws, while the types that
        // pay nothing keep the icon they have.
        default: PaidIn(achievement->rewardType);
    }
    LayOutByType();
    // A reward of zero hides its block, so no bare 0 is shown; the points below follow the same
    // rule.
    rewardBlock->SetActive(achievement->rewardValue > 0);
    if (achievement->rewardValue > 0) rewardLabel->SetText(achievement->rewardValue);
    pointsBlock->SetActive(achievement->scoreReward > 0);
    if (achievement->scoreReward > 0) pointsLabel->SetText(achievement->scoreReward);
    if (!hasProgress || !progressLabel || !progressBar) return;
    const int target = achievement->untilComplete;
    if (!progress) {
        progressLabel->SetText(fmt::format("0/{}", target));
        progressBar->fill = 0;
    } else if (progress->isCompleted) {
        // A finished row asks to be claimed, and once that is done its text is blank.
        progress->isClaimed ? progressLabel->SetText("") : progressLabel->SetTerm("Get");
        progressBar->fill = 1;
    } else {
        progressLabel->SetText(fmt::format("{}/{}", progress->progress, target));
        // With 3 of 12 done the bar is a quarter full. The limit of 1 holds even if the stored
        // progress exceeds the target, and a target of 0 counts as full instead of dividing by
        // zero.
        progressBar->fill = target > 0 ? std::min(1.f, static_cast<float>(progress->progress) / target) : 1;
    }
}

// Tells three states apart: unfinished, waiting to be claimed, and claimed. Only the middle one
// has a working button, and it is drawn in white so that its sprite shows in its own colours.
void AchievementRow::SetState() {
    const bool completed = progress && progress->isCompleted;
    const bool claimed = completed && progress->isClaimed;
    rowImage->sprite = !completed ? defaultSprite : claimed ? completedSprite : claimSprite;
    rowImage->color = completed && !claimed ? Color::White() : defaultColor;
    if (claimed && progressBar) progressBar->color = completedBarColor;
    completedIcon->SetActive(claimed);
    button->interactable = completed && !claimed;
}

void AchievementRow::LayOutByType() {
    switch (achievement->type) {
        // The target stands in its own block here and the name says the rest, so the description
        // is hidden.
        case AchievementType::Destroy:
            valueBlock->SetActive(true);
            valueLabel->SetText(achievement->untilComplete);
            descriptionLabel->Object().SetActive(false);
            nameLabel->SetTerm(achievement->achievementName);
            break;
        // The name takes the place of the description, and the name label holds the place in the
        // category: order 3 reads "3.".
        case AchievementType::Time:
        case AchievementType::Damaged:
            valueBlock->SetActive(false);
            descriptionLabel->Object().SetActive(true);
            descriptionLabel->SetTerm(achievement->achievementName);
            nameLabel->SetText(fmt::format("{}.", achievement->order));
            break;
        case AchievementType::Adapts:
            valueLabel->SetText(TypeExtensions::FloatToFormattedTime(static_cast<float>(achievement->untilComplete)));
            nameLabel->SetTerm(achievement->achievementName);
            break;
        // Sizes and finds are laid out as general ones, so that their rows are not left without words.
        case AchievementType::General:
        case AchievementType::Size:
        case AchievementType::Find:
            valueBlock->SetActive(false);
            descriptionLabel->Object().SetActive(true);
            descriptionLabel->SetTerm(achievement->description);
            nameLabel->SetTerm(achievement->achievementName);
            break;
        default: throw std::out_of_range(fmt::format("no achievement type {}", static_cast<int>(achievement->type)));
    }
}

void AchievementRow::ClaimReward() {
    // Paid once: the first tap marks it claimed before a second can reach it.
    if (!progress || !progress->isCompleted || progress->isClaimed) return;
    // Asked before anything changes, so a value outside the enumeration throws with the reward
    // still unclaimed. A type that pays no currency can still be claimed for its points.
    const std::optional<CurrencyType> currency = PaidIn(achievement->rewardType);
    if (currency) CurrencyManager::AddCurrency(achievement->rewardValue, Object(), *currency, kItemName);
    // The row is shared, so the registry's pair and the category see the claim at once.
    progress->isClaimed = true;
    // Stored at once, without waiting for the registry's batch. It has to precede the event below,
    // on which AchievementPointsAvailable reads the claimed points afresh.
    LocalRepository::Instance().Update(*progress);
    // Also raised before the event, because AchievementButton compares its cost with this total
    // when it hears of the claim.
    AchievementManager::Instance().currentTotalScore += static_cast<float>(achievement->scoreReward);
    SoundManager::PlayRandomSfx(claimSFX);
    rowImage->color = Color::White();
    rowImage->sprite = completedSprite;
    Tween::PunchPosition(rowImage, PerAxis(kClaimPunch, kClaimPunch), kClaimPunchSeconds, kClaimVibrato, 1);
    LoadRow();
    OnClaimedReward.Raise(achievement->scoreReward, achievement->rewardValue, achievement->category);
}

void AchievementCategory::Describe(Schema<AchievementCategory>& type) {
    type.Field("category", &AchievementCategory::category).Required();
    type.Field("rowTemplate", &AchievementCategory::rowTemplate).Required();
    type.Field("container", &AchievementCategory::container).Required();
    type.Field("loadingImage", &AchievementCategory::loadingImage).Required();
    type.Field("barFill", &AchievementCategory::barFill).Required();
    type.Field("progressLabel", &AchievementCategory::progressLabel).Required();
    type.Field("notification", &AchievementCategory::notification).Required();
    type.Field("scroll", &AchievementCategory::scroll);
    type.Field("rowIcon", &AchievementCategory::rowIcon);
    type.Field("loadedSFX", &AchievementCategory::loadedSFX);
    type.Operation("GetCategoryAchievements", &AchievementCategory::GetCategoryAchievements);
}

void AchievementCategory::OnWake() {
    // Subscribed on waking and not just while enabled, so a hidden tab still follows claims and
    // reloads.
    AchievementRow::OnClaimedReward.Subscribe(this, &AchievementCategory::OnClaim);
    AchievementManager::OnAchievementsLoaded.Subscribe(this, &AchievementCategory::Unload);
}

void AchievementCategory::OnStart() {
    // Loading may have been asked for before the first start; resetting the display then would
    // hide what it has built.
    if (loaded || loading_) return;
    loadingImage->Object().SetLocalScale(0);
    container->SetLocalScale(0);
    barFill->fill = 0;
    progressLabel->SetTerm("LOADING...");
    notification->SetActive(false);
}

void AchievementCategory::GetCategoryAchievements() {
    // A second call during or after a load would make the rows twice and double the sums.
    if (loaded || loading_) return;
    loading_ = true;
    // On the registry, so that it runs to its end even if the tab is left meanwhile.
    AchievementManager::Instance().StartRoutine(Load());
}

Routine AchievementCategory::Load() {
    // The routine belongs to the registry and can outlive the category, so it works through a
    // reference that it can test after each wait.
    const Ref<AchievementCategory> self = this;
    // The pairs are copies held by the routine, so changes to the registry's map between frames do
    // not disturb the loop.
    const std::vector<AchievementProgressPair> pairs =
        AchievementManager::Instance().GetAchievementPairsByCategory(category);
    Tween::Scale(self->loadingImage, 1, kTweenSeconds);
    int counter = 1;
    for (const AchievementProgressPair& pair : pairs) {
        SceneObject& made = self->rowTemplate->Instantiate(&*self->container);
        made.SetActive(true);
        AchievementRow& row = made.Get<AchievementRow>();
        // A fresh row gets its achievement first and is then filled by hand, as LoadRow does
        // nothing without one.
        row.achievement = pair.achievement;
        row.progress = pair.progress;
        if (self->rowIcon && row.typeIcon) row.typeIcon->sprite = self->rowIcon;
        row.LoadRow();
        self->rows_.emplace_back(row);
        self->totalScore += static_cast<float>(pair.achievement->scoreReward);
        const bool claimed = pair.progress && pair.progress->isClaimed;
        if (claimed) self->currentScore += static_cast<float>(pair.achievement->scoreReward);
        ++counter;
        self->loadingImage->fill = static_cast<float>(counter) / static_cast<float>(pairs.size());
        // Rows waiting to be claimed move to the front. Each goes to index 0, so of two such rows
        // the later one ends up first.
        if (pair.isCompleted && !claimed) made.SetSiblingIndex(0);
        // One row a frame, so that a long category does not hold up a single frame.
        co_await NextFrame();
        if (!self) co_return;
    }
    // With 30 of 120 points claimed the bar runs to a quarter; a category worth no points stays at
    // 0 instead of dividing by zero.
    Tween::To(*self->barFill, &Image::fill, self->totalScore > 0 ? self->currentScore / self->totalScore : 0,
              kTweenSeconds);
    self->ShowScore();
    SoundManager::PlayRandomSfx(self->loadedSFX);
    self->RefreshNotification();
    self->loaded = true;
    self->loading_ = false;
    Tween::Scale(self->loadingImage, 0, kTweenSeconds);
    // The list starts from nothing and grows while the loading image shrinks away.
    self->container->SetLocalScale(0);
    Tween::Scale(self->container, 1, kTweenSeconds);
    co_await Wait(kScrollDelay);
    // The category may have gone during the wait, so it is tested once more.
    if (self && self->scroll) self->scroll->position = 1;
}

void AchievementCategory::ShowScore() const {
    progressLabel->SetText(ScoreText(currentScore, totalScore));
}

void AchievementCategory::OnClaim(int score, int, const std::string& claimed) {
    // Claims from other categories are not counted here. A category that has yet to begin loading
    // can skip its own too, since Load adds up the claimed rows itself.
    if (claimed != category || !loaded) return;
    // With 30 of 120 points, a claim worth 10 makes the label read 40/120 and sends the bar to a
    // third.
    currentScore += static_cast<float>(score);
    Tween::To(*barFill, &Image::fill, totalScore > 0 ? currentScore / totalScore : 0, kTweenSeconds);
    ShowScore();
    PunchLabel(progressLabel);
    RefreshNotification();
}

// Looks through the rows afresh instead of keeping a count. ClaimReward marks the row before it
// raises its event, so the row just claimed no longer keeps the sign lit.
void AchievementCategory::RefreshNotification() {
    bool waiting = false;
    for (const Ref<AchievementRow>& row : rows_) {
        if (row && row->progress && row->progress->isCompleted && !row->progress->isClaimed) waiting = true;
    }
    notification->SetActive(waiting);
}

void AchievementCategory::Unload() {
    if (!loaded) return;
    for (const Ref<AchievementRow>& row : rows_) {
        if (row) row->Object().Destroy();
    }
    rows_.clear();
    // Load adds to both sums, so without this reset the next load would count the points twice.
    currentScore = 0;
    totalScore = 0;
    loaded = false;
}

void AchievementButton::Describe(Schema<AchievementButton>& type) {
    type.Field("character", &AchievementButton::character).Required();
    type.Field("cost", &AchievementButton::cost).AtLeast(0);
    type.Field("costLabel", &AchievementButton::costLabel).Required();
    type.Field("claimSFX", &AchievementButton::claimSFX);
    type.Field("failSFX", &AchievementButton::failSFX);
    type.Field("background", &AchievementButton::background).Required();
    type.Field("claimedSprite", &AchievementButton::claimedSprite);
    type.Field("iconTransform", &AchievementButton::iconTransform).Required();
    type.Field("marker", &AchievementButton::marker);
    type.Operation("UnlockCharacter", &AchievementButton::UnlockCharacter);
}

void AchievementButton::OnStart() {
    // A character already owned needs no button, so it hides before subscribing to anything.
    if (IsOwned(*character)) return Object().SetActive(false);
    costLabel->SetText(cost);
    Refresh();
    AchievementRow::OnClaimedReward.Subscribe(this, &AchievementButton::Refresh);
    AchievementManager::OnAchievementsLoaded.Subscribe(this, &AchievementButton::Refresh);
}

void AchievementButton::Refresh() {
    // Reaching the cost exactly is enough. The sprite is only switched on here, never back.
    if (AchievementManager::Instance().currentTotalScore >= static_cast<float>(cost))
        background->sprite = claimedSprite;
}

void AchievementButton::UnlockCharacter() {
    // Tested again at the tap, since the character may have been obtained elsewhere after the
    // button started.
    if (IsOwned(*character)) return Object().SetActive(false);
    // The score is a threshold and not a price: this method takes nothing off it, so the same
    // points can count towards several characters.
    if (AchievementManager::Instance().currentTotalScore >= static_cast<float>(cost)) {
        CharacterManager::Instance().ClaimCharacter(*character, false);
        SoundManager::PlayRandomSfx(claimSFX);
        Popup::Enqueue("CharacterNotification",
                       {character->characterName, "UNLOCKED!", character->characterImage, kNoticeSeconds});
        Object().SetActive(false);
        return;
    }
    // While the icon is still shaking, further taps neither repeat the sound nor stack another
    // punch.
    if (failing_) return;
    failing_ = true;
    SoundManager::PlayRandomSfx(failSFX);
    Tween::PunchPosition(iconTransform, kFailPunch, kFailSeconds, kClaimVibrato, 1).Then(this, [this] {
        failing_ = false;
    });
}

void AchievementHeader::Describe(Schema<AchievementHeader>& type) {
    type.Field("label", &AchievementHeader::label).Required();
    type.Field("fill", &AchievementHeader::fill).Required();
    type.Field("buttons", &AchievementHeader::buttons);
}

void AchievementHeader::OnStart() {
    const AchievementManager& registry = AchievementManager::Instance();
    // The registry's totals are copied once here; from then on OnClaim adds each claim to the
    // copy.
    currentScore = registry.currentTotalScore;
    totalScore = registry.totalAvailablePoints;
    Show();
    for (const Ref<AchievementButton>& button : buttons) {
        // Without available points there is no scale to place a marker on, and the division below
        // would fail.
        if (!button->marker || totalScore <= 0) continue;
        // The marker lies on the left end of the bar, which it shares as parent with the fill.
        const Ref<Rect> bar = button->marker->Parent() ? button->marker->Parent()->Find<Rect>() : nullptr;
        // With a cost of 50 out of 200 and a bar 400 wide, the marker lands at 100. A cost above
        // the total is held at the right end.
        const float along = std::min(1.f, static_cast<float>(button->cost) / totalScore);
        if (bar) button->marker->SetLocalPosition(Vec2(along * bar->size.x, button->marker->LocalPosition().y));
    }
}

void AchievementHeader::OnEnable() {
    AchievementRow::OnClaimedReward.SubscribeWhileEnabled(this, &AchievementHeader::OnClaim);
}

// Sets the bar directly for the first display, whereas OnClaim lets it glide.
void AchievementHeader::Show() const {
    label->SetText(ScoreText(currentScore, totalScore));
    fill->fill = totalScore > 0 ? std::min(1.f, currentScore / totalScore) : 0;
}

// Takes only the score from the event and ignores the category, because the header sums them all.
// The label changes at once and the bar follows over 0.3 seconds.
void AchievementHeader::OnClaim(int score) {
    currentScore += static_cast<float>(score);
    label->SetText(ScoreText(currentScore, totalScore));
    Tween::To(*fill, &Image::fill, totalScore > 0 ? std::min(1.f, currentScore / totalScore) : 0, kTweenSeconds);
    PunchLabel(label);
}

void AchievementPointsAvailable::Describe(Schema<AchievementPointsAvailable>& type) {
    type.Field("label", &AchievementPointsAvailable::label).Required();
}

void AchievementPointsAvailable::OnEnable() {
    // Catches up with claims made while it was disabled, without the punch that marks a new one.
    Refresh(false);
    AchievementRow::OnClaimedReward.SubscribeWhileEnabled(this, [this] { Refresh(true); });
}

void AchievementPointsAvailable::Refresh(bool punch) {
    // Reads the points again instead of adding to them, which relies on ClaimReward having stored
    // the row before it raises the event.
    label->SetText(AchievementManager::GetAchievementPoints());
    if (punch) PunchLabel(label);
}

}  // namespace kelvarra
