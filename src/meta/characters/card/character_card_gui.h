#pragma once

#include "engine/audio/clip.h"
#include "engine/scene/component.h"

namespace kelvarra {

class Animator;
class Canvas;
class Character;
class CharacterLockGUI;
class Image;
class Label;

/// `Selected` is the active fish, `Default` any other that is owned.
enum class CardState { Selected, Default, Locked };

/// The card of one playable fish. Its sides and rows are `CardSection`s.
class CharacterCardGUI : public Component {
public:
    static inline Event<> OnCardExpanded;
    static inline Event<Character&> OnCardSelected;

    /// What the card shows has changed.
    EventList<> OnCardUpdate;

    Ref<Image> charFrontImage;
    Ref<Image> headerImage;
    Ref<Image> backgroundImage;
    Ref<Label> characterDesc;
    /// What only an owned fish has.
    Ref<SceneObject> actionPanel;
    Color lockedColor;
    Color defaultColor;
    Color selectedColor;
    Ref<CharacterLockGUI> lockGUI;
    Clip expandSFX;
    Clip deflateSFX;
    Ref<Animator> animator;
    Ref<Canvas> canvas;

    /// Its back is showing.
    bool isExpanded = false;
    /// It sits on a result screen.
    bool isHighscore = false;
    /// It is the front one of a `CharacterCardPanel`.
    bool isScreenActive = false;
    /// It starts with the main fish of the level.
    bool loadOnStart = false;

    void Init(Ref<Character> character);
    Ref<Character> GetCharacter() const { return _character; }

    CardState State() const { return _state; }
    /// Also gives the card the state's look.
    void SetState(CardState state);
    void SetOrder(int order);
    /// Above its neighbours, as while it is expanded, or resting among them.
    void KeepAbove(bool above);
    void SetBackgroundColor(Color color);

    /// Expands it, which closes any other.
    void OnCardClick();
    void DeflateCard();
    void FlipCardToBack();
    void FlipCardToFront();
    void TurnCard() { isExpanded ? FlipCardToFront() : FlipCardToBack(); }

    /// Makes its fish the active one.
    void SelectCharacter();
    /// Takes the spent points back at no cost.
    void OnResetClicked();

    static void Describe(Schema<CharacterCardGUI>& type);

private:
    void Validate() const override;
    void OnStart() override;
    void TakeStateFromRow();
    void CardActive() { SetLook(isHighscore ? defaultColor : selectedColor, false); }
    void CardDefault() { SetLook(defaultColor, false); }
    void CardLocked() { SetLook(lockedColor, true); }
    void SetLook(Color color, bool locked);
    void SetExpanded(bool expanded);
    void DeSelectedCard(Character& selected);
    void OnCharacterClaimed(Character& claimed);

    Ref<Character> _character;
    CardState _state = CardState::Locked;
};

/// A side or a row of a card, which refreshes with it.
class CardSection : public Component {
public:
    Ref<CharacterCardGUI> cardGUI;

    /// Does nothing while the card has no fish.
    void Refresh();

    static void Describe(Schema<CardSection>& type);

protected:
    void OnWake() override { cardGUI->OnCardUpdate.Subscribe(this, &CardSection::Refresh); }
    void OnStart() override { Refresh(); }

private:
    virtual void Show(const Character& character) = 0;
};

}  // namespace kelvarra
