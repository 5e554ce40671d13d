/*
 * Keeps a card in step with the progress row of its fish and passes each change on to the sections
 * drawn on it. `Init` takes the fish, derives the state from the row, applies the look that goes
 * with it and then raises `OnCardUpdate`, on which the sections redraw. Cards know of each other
 * only through static events: one that opens makes the others close, and one that is selected
 * makes the previous one fall back to `Default`. Claims, and points spent or bought elsewhere,
 * arrive the same way.
 */
#include "meta/characters/card/character_card_gui.h"

#include "core/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/data/schema.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "meta/characters/card/character_loader.h"
#include "meta/characters/card/character_lock_gui.h"
#include "meta/characters/character_lock.h"
#include "meta/characters/character_manager.h"
#include "player/player.h"

namespace kelvarra {

KV_REGISTER(CharacterCardGUI, Component);
KV_REGISTER(CardSection, Component);

namespace {

constexpr float kTintSeconds = 0.3f;
// Apart by one, so that an open card is drawn over neighbours that rest at 5.
constexpr int kRestingOrder = 5;
constexpr int kExpandedOrder = 6;

}  // namespace

void CharacterCardGUI::Describe(Schema<CharacterCardGUI>& type) {
    type.Field("OnCardUpdate", &CharacterCardGUI::OnCardUpdate);
    type.Field("charFrontImage", &CharacterCardGUI::charFrontImage).Required();
    type.Field("headerImage", &CharacterCardGUI::headerImage).Required();
    type.Field("backgroundImage", &CharacterCardGUI::backgroundImage).Required();
    type.Field("characterDesc", &CharacterCardGUI::characterDesc);
    type.Field("actionPanel", &CharacterCardGUI::actionPanel).Required();
    type.Field("lockedColor", &CharacterCardGUI::lockedColor);
    type.Field("defaultColor", &CharacterCardGUI::defaultColor);
    type.Field("selectedColor", &CharacterCardGUI::selectedColor);
    type.Field("lockGUI", &CharacterCardGUI::lockGUI);
    type.Field("expandSFX", &CharacterCardGUI::expandSFX);
    type.Field("deflateSFX", &CharacterCardGUI::deflateSFX);
    type.Field("animator", &CharacterCardGUI::animator).Required();
    type.Field("canvas", &CharacterCardGUI::canvas).Required();
    type.Field("isHighscore", &CharacterCardGUI::isHighscore);
    type.Field("isScreenActive", &CharacterCardGUI::isScreenActive);
    type.Field("loadOnStart", &CharacterCardGUI::loadOnStart);
    type.Operation("OnCardClick", &CharacterCardGUI::OnCardClick);
    type.Operation("DeflateCard", &CharacterCardGUI::DeflateCard);
    type.Operation("TurnCard", &CharacterCardGUI::TurnCard);
    type.Operation("SelectCharacter", &CharacterCardGUI::SelectCharacter);
    type.Operation("OnResetClicked", &CharacterCardGUI::OnResetClicked);
}

// The code sets these by name: "expand", "deflate" and "isExpanded" in `SetExpanded`, the two
// flips in their own methods, "selected" in `SelectCharacter`, and "unlocked" from
// `CharacterLockGUI::Unlock`. A trigger renamed in one place has to be renamed here too.
void CharacterCardGUI::Validate() const {
    for (const char* trigger : {"expand", "deflate", "fliptoback", "fliptofront", "selected", "unlocked"}) {
        animator->ExpectTrigger(trigger);
    }
    animator->ExpectBool("isExpanded");
}

void CharacterCardGUI::OnStart() {
    OnCardSelected.Subscribe(this, &CharacterCardGUI::DeSelectedCard);
    OnCardExpanded.Subscribe(this, &CharacterCardGUI::DeflateCard);
    CharacterSelectorGUI::OnClicked.Subscribe(this, &CharacterCardGUI::DeflateCard);
    CharacterManager::OnCharacterClaimed.Subscribe(this, &CharacterCardGUI::OnCharacterClaimed);
    // Another card of the same fish, elsewhere on the screen, may have spent or bought a point.
    const auto redraw = [this] {
        if (_character) OnCardUpdate.Raise();
    };
    Character::OnPassiveAdded.Subscribe(this, redraw);
    Character::OnPassiveStatUpdated.Subscribe(this, redraw);
    if (const Ref<Player> player = Player::GetMainPlayer(); loadOnStart && player) Init(player->character);
}

// Without a fish it returns early: the old look stays and no section is told. A fish that the
// manager has no pair for leaves the state as it was, yet the sections still redraw.
// `OnCardUpdate` comes last so that they find the new fish and state in place.
void CharacterCardGUI::Init(Ref<Character> character) {
    _character = character;
    if (!character) return;
    charFrontImage->sprite = character->characterImage;
    if (characterDesc) characterDesc->SetTerm(character->detail);
    if (CharacterManager::Instance().GetCharacterProgressPairByKey(character->key)) TakeStateFromRow();
    OnCardUpdate.Raise();
}

// An active row wins over the claimed flag, so a row with both set gives `Selected`, one that is
// only claimed `Default`, and one with neither `Locked`.
void CharacterCardGUI::TakeStateFromRow() {
    if (const CharacterRow row = _character->GetCharacterProgress()) {
        SetState(row->isActive ? CardState::Selected : row->isClaimed ? CardState::Default : CardState::Locked);
        return;
    }
    // The pair exists here but holds no row. A fish without a lock is then free and is claimed on
    // the spot, though only by a card that has a `lockGUI`; a card without one shows it as locked
    // and claims nothing.
    const bool isStarter = lockGUI && !_character->characterLock;
    SetState(isStarter ? CardState::Default : CardState::Locked);
    if (isStarter) CharacterManager::Instance().ClaimCharacter(*_character, true);
}

// Changes the card alone: no row is written and `OnCardUpdate` is not raised.
void CharacterCardGUI::SetState(CardState state) {
    _state = state;
    switch (state) {
        case CardState::Selected: return CardActive();
        case CardState::Default: return CardDefault();
        case CardState::Locked: return CardLocked();
    }
}

// With a `lockGUI`, a locked look needs `_character` to be set already, because the lock panel
// reads the fish's lock from this card. `Init` therefore assigns the fish before it derives the
// state.
void CharacterCardGUI::SetLook(Color color, bool locked) {
    actionPanel->SetActive(!locked);
    SetBackgroundColor(color);
    charFrontImage->material = locked ? Material::Greyscale : Material::Normal;
    if (lockGUI) lockGUI->Init(locked);
}

void CharacterCardGUI::SetOrder(int order) {
    canvas->order = order;
}

void CharacterCardGUI::KeepAbove(bool above) {
    SetOrder(above ? kExpandedOrder : kRestingOrder);
}

void CharacterCardGUI::SetBackgroundColor(Color color) {
    Tween::Tint(*headerImage, color, kTintSeconds);
    Tween::Tint(*backgroundImage, color, kTintSeconds);
}

// The event goes out before this card counts as expanded. It reaches this card as well, and in the
// other order the card would close itself at once.
void CharacterCardGUI::OnCardClick() {
    if (isExpanded) return;
    OnCardExpanded.Raise();
    SetExpanded(true);
}

// Both the opening of another card and a tap behind the cards end up here on each subscribed card,
// so those that are closed must skip the trigger and the sound.
void CharacterCardGUI::DeflateCard() {
    if (isExpanded) SetExpanded(false);
}

// On closing, the order drops to resting at once; in the grid, `CharacterHolder` lifts it again
// each frame until the card is back in its cell.
void CharacterCardGUI::SetExpanded(bool expanded) {
    animator->SetTrigger(expanded ? "expand" : "deflate");
    animator->SetBool("isExpanded", expanded);
    isExpanded = expanded;
    SetOrder(expanded ? kExpandedOrder : kRestingOrder);
    SoundManager::PlayRandomSfx(expanded ? expandSFX : deflateSFX);
}

// Turns the card in place: unlike `OnCardClick` it neither closes other cards nor changes the
// order. `isExpanded` is still set, since `TurnCard` reads it to choose the next direction.
void CharacterCardGUI::FlipCardToBack() {
    isExpanded = true;
    SoundManager::PlayRandomSfx(expandSFX);
    animator->SetTrigger("fliptoback");
}

void CharacterCardGUI::FlipCardToFront() {
    isExpanded = false;
    SoundManager::PlayRandomSfx(deflateSFX);
    animator->SetTrigger("fliptofront");
}

void CharacterCardGUI::SelectCharacter() {
    // Activating would claim a fish whose row is still unclaimed.
    if (!_character || _state == CardState::Locked) return;
    SoundManager::PlayRandomSfx(_character->characterSFX);
    CharacterManager::Instance().ActivateCharacter(*_character);
    animator->SetTrigger("selected");
    SetState(CardState::Selected);
    // Raised after the row and the state have changed. This card hears it too, but ignores it
    // because the key is its own.
    OnCardSelected.Raise(*_character);
}

void CharacterCardGUI::OnResetClicked() {
    _character->RemoveAllPassives();
    OnCardUpdate.Raise();
}

// Keys are compared, so a second card of the selected fish keeps its state. Testing the state
// first also spares a card that never had a fish, which is still `Locked`.
void CharacterCardGUI::DeSelectedCard(Character& selected) {
    if (_state == CardState::Selected && _character->key != selected.key) SetState(CardState::Default);
}

// Runs the whole `Init` again, which is how a locked card leaves `Locked` once its row says
// claimed.
void CharacterCardGUI::OnCharacterClaimed(Character& claimed) {
    if (_character && _character->key == claimed.key) Init(&claimed);
}

void CardSection::Describe(Schema<CardSection>& type) {
    type.Field("cardGUI", &CardSection::cardGUI).Required();
}

// Called at the section's own start and on each `OnCardUpdate`, so it does not matter whether the
// card got its fish before or after the section started.
void CardSection::Refresh() {
    if (const Ref<Character> character = cardGUI->GetCharacter()) Show(*character);
}

}  // namespace kelvarra
