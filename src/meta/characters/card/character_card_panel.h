#pragma once

#include "core/saves/progress.h"
#include "engine/scene/component.h"

namespace kelvarra {

class Animator;
class Character;
class CharacterCardGUI;

/// The card of a fish, with that of its active friend behind it.
class CharacterCardPanel : public Component {
public:
    Ref<CharacterCardGUI> playerCardGUI;
    Ref<CharacterCardGUI> friendCardGUI;
    Ref<Animator> animator;
    /// Left empty, it starts with the active character.
    Ref<Character> mainCharacter;
    Ref<SceneObject> switchButton;

    void Init(Character& character);

    // A tap brings a card to the front, or turns it over if it is there.
    void OnPlayerCardClicked();
    void OnFriendCardClicked();
    /// Swaps the two.
    void ToggleClick();
    /// Brings the friend's card forward, front side up.
    void ToggleToFriendFront();

    // For the animation, at the moment when the cards pass each other.
    void PlayerFront();
    void FriendFront();

    static void Describe(Schema<CharacterCardPanel>& type);

private:
    void Validate() const override;
    void OnStart() override;
    void InitializeFriendCard(Ref<Character> friendCharacter, const std::optional<FriendProgress>& friendProgress);
    void ToggleCard(CharacterCardGUI& active, CharacterCardGUI& inactive, std::string_view trigger);
};

}  // namespace kelvarra
