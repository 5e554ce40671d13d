#pragma once

#include "engine/audio/clip.h"
#include "engine/scene/component.h"

namespace kelvarra {

class CharacterCardGUI;
class ScrollView;

/// One cell of the grid of cards. Its card floats out of the grid while it is expanded.
class CharacterHolder : public Component {
public:
    Ref<CharacterCardGUI> card;
    /// Where the card floats to, from the middle of the screen.
    Vec2 expandedPosition{0};

    static void Describe(Schema<CharacterHolder>& type);

private:
    void OnLateUpdate() override;

    /// From 0, in the cell, to 1.
    float floated_ = 0;
};

/// What lies behind the cards: a tap on it closes the expanded one.
class CharacterSelectorGUI : public Component {
public:
    static inline Event<> OnClicked;

    void OnClick() { OnClicked.Raise(); }

    static void Describe(Schema<CharacterSelectorGUI>& type);
};

/// Deals a card for every playable fish into a grid of three columns, and scrolls to the active one.
class CharacterLoader : public Component {
public:
    Ref<SceneObject> characterContainer;
    Ref<CharacterHolder> cardTemplate;
    Ref<ScrollView> scrollRect;
    Clip sfx;

    /// Does nothing once the grid is filled, until the rows are replaced from the cloud.
    void LoadCharacters();

    static void Describe(Schema<CharacterLoader>& type);

private:
    void OnWake() override;
    void Clear();
    Routine Deal();
    void OnCardLanded(CharacterHolder& holder);
    Routine ScrollTo(Ref<CharacterHolder> holder);

    bool loaded = false;
    int landed_ = 0;
    RoutineHandle dealing_;
};

}  // namespace kelvarra
