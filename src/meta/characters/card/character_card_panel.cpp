/*
 * Shows two cards as a stack and decides which of them a tap addresses. `isScreenActive` marks the
 * front card: a tap on the other swaps them through an animator trigger, a tap on the front one
 * turns it. Activating a fish or a friend refills the cards, and the friend's card and the switch
 * button are hidden while there is no active friend. The drawing order changes separately, when
 * the animation calls `PlayerFront` or `FriendFront`.
 */
#include "meta/characters/card/character_card_panel.h"

#include "engine/animation/animator.h"
#include "engine/data/schema.h"
#include "engine/log.h"
#include "meta/characters/card/character_card_gui.h"
#include "meta/characters/character_manager.h"

namespace kelvarra {

KV_REGISTER(CharacterCardPanel, Component);

namespace {

constexpr int kFrontOrder = 5;
constexpr int kBackOrder = 0;

}  // namespace

void CharacterCardPanel::Describe(Schema<CharacterCardPanel>& type) {
    type.Field("playerCardGUI", &CharacterCardPanel::playerCardGUI).Required();
    type.Field("friendCardGUI", &CharacterCardPanel::friendCardGUI).Required();
    type.Field("animator", &CharacterCardPanel::animator).Required();
    type.Field("mainCharacter", &CharacterCardPanel::mainCharacter);
    type.Field("switchButton", &CharacterCardPanel::switchButton).Required();
    type.Operation("ToggleClick", &CharacterCardPanel::ToggleClick);
    type.Operation("OnPlayerCardClicked", &CharacterCardPanel::OnPlayerCardClicked);
    type.Operation("OnFriendCardClicked", &CharacterCardPanel::OnFriendCardClicked);
    type.Operation("PlayerFront", &CharacterCardPanel::PlayerFront);
    type.Operation("FriendFront", &CharacterCardPanel::FriendFront);
}

void CharacterCardPanel::Validate() const {
    animator->ExpectTrigger("SetPlayer");
    animator->ExpectTrigger("SetFriend");
}

// `mainCharacter` only decides the first fish. A later activation replaces it through `Init`,
// whichever fish was shown.
void CharacterCardPanel::OnStart() {
    Init(mainCharacter ? *mainCharacter : CharacterManager::Instance().GetActiveCharacter());
    CharacterManager::OnCharacterActivated.Subscribe(this, &CharacterCardPanel::Init);
    // Raised for a friend that is switched off as well; the row's `isActive` then hides the card.
    Character::OnFriendActivated.Subscribe(this, [this](Character& friendCharacter, const FriendProgress& row) {
        InitializeFriendCard(&friendCharacter, row);
    });
}

void CharacterCardPanel::Init(Character& character) {
    playerCardGUI->Init(&character);
    InitializeFriendCard(character.GetActiveCharacterFriend(), character.GetActiveCharacterFriendProgress());
}

void CharacterCardPanel::InitializeFriendCard(Ref<Character> friendCharacter,
                                              const std::optional<FriendProgress>& friendProgress) {
    // The row alone is not enough: the friend's fish may not be found among the claimed ones, and
    // a friend just switched off comes with a row whose `isActive` is false.
    const bool hasFriend = friendCharacter && friendProgress && friendProgress->isActive;
    friendCardGUI->Object().SetActive(hasFriend);
    switchButton->SetActive(hasFriend);
    if (hasFriend) friendCardGUI->Init(friendCharacter);
    // Brings the player's card forward at the first start, when neither card is marked, and again
    // whenever the friend's card was in front. The check is needed because a click on a card
    // already in front would turn it over.
    if (!playerCardGUI->isScreenActive) OnPlayerCardClicked();
}

// Both flags change together, so at most one card is in front. From the start, where both are
// false, the first call for the player's card marks it and plays "SetPlayer"; a second call turns
// it.
void CharacterCardPanel::ToggleCard(CharacterCardGUI& active, CharacterCardGUI& inactive, std::string_view trigger) {
    if (active.isScreenActive) return active.TurnCard();
    active.isScreenActive = true;
    inactive.isScreenActive = false;
    animator->SetTrigger(trigger);
}

void CharacterCardPanel::OnPlayerCardClicked() {
    Log::Debug("Clicked Player Card");
    ToggleCard(*playerCardGUI, *friendCardGUI, "SetPlayer");
}

void CharacterCardPanel::OnFriendCardClicked() {
    Log::Debug("Clicked Friend Card");
    ToggleCard(*friendCardGUI, *playerCardGUI, "SetFriend");
}

// Picks the card that is not in front, so this swaps and never turns one over.
void CharacterCardPanel::ToggleClick() {
    playerCardGUI->isScreenActive ? OnFriendCardClicked() : OnPlayerCardClicked();
}

// The click is skipped for a card already in front, where it would turn the card instead. The flip
// then runs in either case, as the card may have been left with its back showing.
void CharacterCardPanel::ToggleToFriendFront() {
    if (!friendCardGUI->isScreenActive) OnFriendCardClicked();
    friendCardGUI->FlipCardToFront();
}

// Touches the canvas order alone; `isScreenActive` has already changed in `ToggleCard`, when the
// swap began.
void CharacterCardPanel::PlayerFront() {
    playerCardGUI->SetOrder(kFrontOrder);
    friendCardGUI->SetOrder(kBackOrder);
}

void CharacterCardPanel::FriendFront() {
    friendCardGUI->SetOrder(kFrontOrder);
    playerCardGUI->SetOrder(kBackOrder);
}

}  // namespace kelvarra
