/*
 * Shows a character's challenges as a row of cards and takes each challenge from locked through
 * active and completed to claimed. The panel gives a card its challenge, its owner, the stored
 * passives and the card before it, which has to be claimed before this one opens. A card chooses
 * its back or front from the progress row, and its two click operations change that row and then
 * redraw from it. A claim also raises a static event, on which the panel updates two achievements
 * and refills the row, so the next card can open. SetChallengeCardUI must run before a card's
 * other methods have anything to show.
 */
#include "meta/challenges/challenges_panel.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/analytics/kv_analytics.h"
#include "core/levels/level.h"
#include "core/saves/local_repository.h"
#include "core/sound/sound_manager.h"
#include "core/util/type_extensions.h"
#include "core/wallet/currency_manager.h"
#include "engine/animation/tween.h"
#include "engine/data/schema.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "meta/achievements/achievement.h"
#include "meta/challenges/challenge.h"
#include "meta/characters/character.h"
#include "meta/characters/character_manager.h"

namespace kelvarra {
namespace {

constexpr float kShake = 2;
constexpr float kShakeSeconds = 0.75f;
constexpr int kShakeVibrato = 10;
constexpr float kSquash = -0.55f;
constexpr float kSquashSeconds = 0.55f;
constexpr int kSquashVibrato = 5;
constexpr float kTurnOutSeconds = 0.25f;
constexpr float kTurnInSeconds = 0.45f;
// The share of full width at which a turning card is narrow enough for its sides to be swapped
// unseen.
constexpr float kEdgeOn = 0.05f;
// A character with 2 challenges gets the coming-soon panel, one with 3 gets the cards.
constexpr int kFewestShown = 3;
// Compared for equality in OnClaimed, so a challenge that asks for more than this does not count
// there either.
constexpr int kHardestPassives = 15;

// A character without a progress row counts as having 0, which still meets a requirement of 0.
int StoredPassives(const Character& character) {
    const CharacterRow row = character.GetCharacterProgress();
    return row ? row->passives : 0;
}

// The character key is that of the manager's active character, not of the card's own `character`.
// The two agree as long as the panel was filled through RefreshChallenges for that character.
void SendChallengeEvent(std::string_view name, const Challenge& challenge) {
    KVAnalytics::LogEvent(name, {{"challenge_key", challenge.Name()},
                                 {"character_key", CharacterManager::Instance().GetActiveCharacter().key}});
}

}  // namespace

KV_REGISTER(ChallengeObjectiveUI, Component);
KV_REGISTER(ChallengeCardUI, Component);
KV_REGISTER(ChallengesPanel, Component);

void ChallengeObjectiveUI::Describe(Schema<ChallengeObjectiveUI>& type) {
    type.Field("icon", &ChallengeObjectiveUI::icon).Required();
    type.Field("count", &ChallengeObjectiveUI::count).Required();
}

void ChallengeCardUI::Describe(Schema<ChallengeCardUI>& type) {
    // A card may pay nothing, but its reward can't be negative.
    type.Field("rewardValue", &ChallengeCardUI::rewardValue).AtLeast(0);
    type.Field("objectiveTemplate", &ChallengeCardUI::objectiveTemplate).Required();
    type.Field("objectiveContainer", &ChallengeCardUI::objectiveContainer).Required();
    type.Field("unknownCard", &ChallengeCardUI::unknownCard).Required();
    type.Field("challengeCard", &ChallengeCardUI::challengeCard).Required();
    type.Field("lockIcon", &ChallengeCardUI::lockIcon).Required();
    type.Field("lockButton", &ChallengeCardUI::lockButton).Required();
    type.Field("completionArrow", &ChallengeCardUI::completionArrow).Required();
    type.Field("requirementLabel", &ChallengeCardUI::requirementLabel).Required();
    type.Field("lockedSprite", &ChallengeCardUI::lockedSprite);
    type.Field("unlockedSprite", &ChallengeCardUI::unlockedSprite);
    type.Field("lockedButtonSprite", &ChallengeCardUI::lockedButtonSprite);
    type.Field("unlockedButtonSprite", &ChallengeCardUI::unlockedButtonSprite);
    type.Field("modeIcon", &ChallengeCardUI::modeIcon).Required();
    type.Field("normalIcon", &ChallengeCardUI::normalIcon);
    type.Field("hardModeIcon", &ChallengeCardUI::hardModeIcon);
    type.Field("levelIcon", &ChallengeCardUI::levelIcon).Required();
    type.Field("iconFrame", &ChallengeCardUI::iconFrame).Required();
    type.Field("background", &ChallengeCardUI::background).Required();
    type.Field("defaultColor", &ChallengeCardUI::defaultColor);
    type.Field("rewardLabel", &ChallengeCardUI::rewardLabel).Required();
    type.Field("levelLabel", &ChallengeCardUI::levelLabel).Required();
    type.Field("timeLabel", &ChallengeCardUI::timeLabel).Required();
    type.Field("claimButton", &ChallengeCardUI::claimButton).Required();
    type.Field("claimImage", &ChallengeCardUI::claimImage).Required();
    type.Field("claimLockedSprite", &ChallengeCardUI::claimLockedSprite);
    type.Field("claimReadySprite", &ChallengeCardUI::claimReadySprite);
    type.Field("claimDoneSprite", &ChallengeCardUI::claimDoneSprite);
    type.Field("highlight", &ChallengeCardUI::highlight).Required();
    type.Field("claimSFX", &ChallengeCardUI::claimSFX);
    type.Field("activateSFX", &ChallengeCardUI::activateSFX);
    type.Operation("OnActivateClicked", &ChallengeCardUI::OnActivateClicked);
    type.Operation("OnClaimClicked", &ChallengeCardUI::OnClaimClicked);
}

// Stores its arguments so that Refresh can replay them, then picks a side. The front needs both an
// open card and a started challenge. With 7 passives, a requirement of 5 and the previous card
// claimed, a challenge without a row shows its back with the unlocked sprites, and an active one
// shows its front. If the previous card is unclaimed, the locked back appears even for a started
// challenge. `challenge` must not be null, as it is dereferenced at once.
void ChallengeCardUI::SetChallengeCardUI(bool previousComplete, int passives, Ref<Challenge> challenge,
                                         Ref<Character> owner, Ref<ChallengeCardUI> dependentChallenge) {
    prevChallengeComplete = previousComplete;
    passives_ = passives;
    _challenge = std::move(challenge);
    character = std::move(owner);
    _dependentChallenge = std::move(dependentChallenge);
    // A copy of the row, so later changes in storage are not seen until this is read again.
    _challengeProgress = _challenge->GetChallengeProgress();
    isClaimed = _challengeProgress && _challengeProgress->isClaimed;
    // The locked look goes on first because cards are reused: one that was open for another
    // character must not keep its unlocked sprites or its arrow.
    lockIcon->sprite = lockedSprite;
    lockButton->sprite = lockedButtonSprite;
    completionArrow->SetActive(false);
    // A row alone is not enough; one of its three flags must be set.
    const bool started = _challengeProgress && (_challengeProgress->isActive || _challengeProgress->isCompleted ||
                                                _challengeProgress->isClaimed);
    const bool open = prevChallengeComplete && passives >= _challenge->passivesRequired;
    if (open && started) {
        challengeCard->SetActive(true);
        unknownCard->SetActive(false);
        FillFront();
        return;
    }
    requirementLabel->SetText(_challenge->passivesRequired);
    if (open) {
        lockIcon->sprite = unlockedSprite;
        lockButton->sprite = unlockedButtonSprite;
    }
    unknownCard->SetActive(true);
    challengeCard->SetActive(false);
}

// Puts on the look of an unclaimed, unfinished challenge first and then raises it according to the
// progress, so nothing remains from an earlier fill. SetChallengeCardUI calls it after storing the
// challenge and its progress.
void ChallengeCardUI::FillFront() {
    const Challenge& challenge = *_challenge;
    modeIcon->sprite = challenge.isHardmode ? hardModeIcon : normalIcon;
    rewardLabel->SetText(fmt::format("+{}", rewardValue));
    levelLabel->SetTerm(challenge.level->levelKey);
    timeLabel->SetText(TypeExtensions::FloatToFormattedTime(challenge.timeLimit));
    levelIcon->sprite = challenge.level->icon;
    iconFrame->color = defaultColor;
    background->color = defaultColor;
    claimImage->sprite = claimLockedSprite;
    claimButton->interactable = false;
    highlight->SetActive(false);
    // The chips are built anew on each fill; without this they would pile up with every Refresh.
    objectiveContainer->DestroyChildren();
    for (const Ref<ChallengeObjective>& objective : challenge.objectives) {
        SceneObject& chip = objectiveTemplate->Instantiate(&*objectiveContainer);
        chip.SetActive(true);
        ChallengeObjectiveUI& ui = chip.Get<ChallengeObjectiveUI>();
        ui.icon->sprite = objective->icon;
        ui.count->SetText(fmt::format("{}", objective->value));
    }
    if (!_challengeProgress) return;
    // Claimed is tested before completed, since a challenge has to be completed to be claimed. In
    // the other order, a row with both flags would be offered for claiming again.
    if (_challengeProgress->isClaimed) {
        claimImage->sprite = claimDoneSprite;
        completionArrow->SetActive(true);
        claimButton->interactable = false;
        isClaimed = true;
    } else if (_challengeProgress->isCompleted) {
        claimImage->sprite = claimReadySprite;
        claimButton->interactable = true;
        isClaimed = false;
    } else if (_challengeProgress->isActive) {
        highlight->SetActive(true);
    }
    // In debug mode the button works whatever the progress, so that OnClaimClicked can complete a
    // challenge on the spot.
    if (Engine::IsDebug()) claimButton->interactable = true;
}

// The parameters are taken by value, so the members are copied before SetChallengeCardUI moves the
// copies back into them.
void ChallengeCardUI::Refresh() {
    SetChallengeCardUI(prevChallengeComplete, passives_, _challenge, character, _dependentChallenge);
}

// The fail sound plays on each refused tap, but a new punch waits until the last has ended. The
// flag belongs to the tapped card, even when the target is the card before it.
void ChallengeCardUI::Shake(SceneObject& target) {
    SoundManager::PlayFailSFX();
    if (shaking_) return;
    shaking_ = true;
    Tween::PunchPosition(target, kShake, kShakeSeconds, kShakeVibrato, 1).Then(this, [this] { shaking_ = false; });
}

// Refuses in order: too few passives shakes this card's lock, and an unclaimed predecessor shakes
// that predecessor, pointing at what is missing. `turning_` keeps further taps out for the whole
// turn, 0.25 s out and 0.45 s back.
void ChallengeCardUI::OnActivateClicked() {
    if (!_challenge || !character || turning_) return;
    // Read afresh, since points may have been bought after the panel was last filled.
    const int passives = StoredPassives(*character);
    if (passives < _challenge->passivesRequired) return Shake(lockIcon->Object());
    // The first card has no predecessor and skips this test.
    if (_dependentChallenge && !_dependentChallenge->isClaimed) return Shake(_dependentChallenge->Object());
    // One row per challenge, however often the card is tapped.
    _challenge->Activate(*character);
    // Refresh decides with this count. If the card was filled at 4 passives, needs 5 and the
    // character now has 5, the old count would bring the locked back round again.
    passives_ = passives;
    turning_ = true;
    Tween::PunchScale(*this, kSquash, kSquashSeconds, kSquashVibrato, 1);
    // The sides are swapped only once the card is down to 5% of its width; the second tween then
    // opens it and frees the card for taps.
    Tween::ScaleX(*this, kEdgeOn, kTurnOutSeconds).Then(this, [this] {
        Refresh();
        Tween::ScaleX(*this, 1, kTurnInSeconds).Eased(Ease::OutBack).Then(this, [this] { turning_ = false; });
    });
    SoundManager::PlayRandomSfx(activateSFX);
    // Listeners hear of the activation while the card is still turning, before its front has been
    // filled.
    onChallengeActivated.Raise(*_challenge);
    SendChallengeEvent("challenge_activated", *_challenge);
}

// Decides on a freshly read row, not on what the card shows. In debug mode the first click on an
// unfinished challenge only completes it, without payment or event, and a second click claims it.
void ChallengeCardUI::OnClaimClicked() {
    if (!_challenge || !character) return;
    _challengeProgress = _challenge->GetChallengeProgress();
    if (Engine::IsDebug() && (!_challengeProgress || !_challengeProgress->isCompleted)) {
        _challenge->Complete(*character);
        return Refresh();
    }
    // Paid once: the stored row says whether it has been.
    if (!_challengeProgress || !_challengeProgress->isCompleted || _challengeProgress->isClaimed) return;
    // The claim is made before the currency is added, so the payment follows a claim that has
    // already been passed on to the challenge.
    _challenge->Claim(_challenge->passivesRequired);
    SoundManager::PlayRandomSfx(claimSFX);
    CurrencyManager::AddCurrency(rewardValue, Object(), CurrencyType::Gem, "challenge_gem_reward");
    CurrencyManager::AddCurrency(1, Object(), CurrencyType::FriendToken, "challenge_friend_reward");
    // Comes before the event so that listeners find this card's `isClaimed` already up to date.
    Refresh();
    onChallengeClaimed.Raise(*_challenge);
    SendChallengeEvent("challenge_claimed", *_challenge);
}

void ChallengesPanel::Describe(Schema<ChallengesPanel>& type) {
    type.Field("challengeCardUIs", &ChallengesPanel::challengeCardUIs).Required();
    type.Field("noFriendsWarning", &ChallengesPanel::noFriendsWarning).Required();
    type.Field("comingSoonPanel", &ChallengesPanel::comingSoonPanel).Required();
    type.Field("cardsContainer", &ChallengesPanel::cardsContainer).Required();
    type.Field("challenges10", &ChallengesPanel::challenges10);
    type.Field("charChallenges3", &ChallengesPanel::charChallenges3);
    type.Operation("RefreshChallenges", &ChallengesPanel::RefreshChallenges);
    type.Operation("ResetChallenges", &ChallengesPanel::ResetChallenges);
}

// The event is static and shared by the cards, so a single subscription covers them and none needs
// a link back to the panel.
void ChallengesPanel::OnStart() {
    ChallengeCardUI::onChallengeClaimed.Subscribe(this, &ChallengesPanel::OnClaimed);
}

void ChallengesPanel::RefreshChallenges() {
    SetChallenges(CharacterManager::Instance().GetActiveCharacter());
}

// Fills the cards from the character's list, or shows only the coming-soon panel when the list is
// too short. In that case the cards are hidden but keep their old contents.
void ChallengesPanel::SetChallenges(Character& character) {
    if (std::ssize(character.challenges) < kFewestShown) {
        comingSoonPanel->SetActive(true);
        noFriendsWarning->SetActive(false);
        cardsContainer->SetActive(false);
        return;
    }
    cardsContainer->SetActive(true);
    comingSoonPanel->SetActive(false);
    const int passives = StoredPassives(character);
    noFriendsWarning->SetActive(character.GetActiveCharacterFriend() != nullptr);
    // The order matters: each card reads the `isClaimed` that its left neighbour was given one
    // step earlier. With card 0 claimed and card 1 not, card 1 can open and card 2 stays locked.
    // Going backwards would use flags from the previous fill.
    for (size_t i = 0; i < challengeCardUIs.size(); ++i) {
        if (i >= character.challenges.size()) {
            Log::Warning("No challenges found for this character.");
            continue;
        }
        const Ref<ChallengeCardUI> previous = i > 0 ? challengeCardUIs[i - 1] : nullptr;
        // Nothing comes before the first card, so passives alone decide whether it opens.
        const bool previousComplete = i == 0 || previous->isClaimed;
        challengeCardUIs[i]->SetChallengeCardUI(previousComplete, passives, character.challenges[i], character,
                                                previous);
    }
}

void ChallengesPanel::OnClaimed(Challenge& challenge) {
    // Counts the claimed rows of all characters, as the search does not filter by `playerKey`.
    const int claimed =
        static_cast<int>(LocalRepository::Instance().SearchFor(Where(&ChallengeProgress::isClaimed) == true).size());
    if (challenges10) challenges10->UpdateAchievement(claimed, false);
    // Gets a 1 for each matching claim, where the achievement above gets the whole count.
    if (charChallenges3 && challenge.passivesRequired == kHardestPassives) charChallenges3->UpdateAchievement(1, true);
    RefreshChallenges();
}

// Deletes only the rows under the active character's key; other characters keep theirs. The refill
// afterwards reads the missing rows and clears each card's `isClaimed`, which locks the cards that
// depended on it.
void ChallengesPanel::ResetChallenges() {
    const std::string& key = CharacterManager::Instance().GetActiveCharacter().key;
    LocalRepository& repository = LocalRepository::Instance();
    repository.DeleteRange(repository.SearchFor(Where(&ChallengeProgress::playerKey) == key));
    RefreshChallenges();
}

}  // namespace kelvarra
