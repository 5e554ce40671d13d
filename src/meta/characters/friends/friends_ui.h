#pragma once

#include <optional>

#include "core/saves/progress.h"
#include "engine/animation/tween.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace kelvarra {

class Ability;
class Button;
class Character;
class Image;
class IntroductionTutorial;
class Label;
class ScrollView;

/// One fish of the friends grid, with the stars of its friendship to the active fish.
class FriendListIcon : public Component {
public:
    Ref<Character> _friend;
    Ref<Character> _mainCharacter;
    /// The active fish's row for this friend, if they are friends.
    std::optional<FriendProgress> _friendProgress;
    Ref<Image> _star1;
    Ref<Image> _star2;
    Ref<Image> _star3;
    Ref<Image> _background;
    Ref<Image> _icon;
    Ref<Image> _highlight;
    Ref<SceneObject> _lockObject;
    Ref<SceneObject> _starsObject;
    Color _lockedColor;
    Color _unlockedColor;
    Color _activeColor;
    Ref<Button> _button;
    Sprite _starSprite;

    void SetFriend(Character& main, Character& friendCharacter, std::optional<FriendProgress> friendProgress);
    void OnClick();
    void RefreshUI();

    static void Describe(Schema<FriendListIcon>& type);

private:
    void OnStart() override;
    void OnFriendActivated(Character& friendCharacter, const FriendProgress& row);
    void Punch(float strength);

    Tween punch_;
};

/// Every other fish, five to a row, with the stars of its friendship to the active fish.
class FriendsUI : public Component {
public:
    Ref<FriendListIcon> friendIconTemplate;
    Ref<SceneObject> friendUiContainer;
    Ref<Image> headerImage;
    Ref<ScrollView> scrollRect;
    Ref<IntroductionTutorial> introductionTutorial;
    /// The first friend, offered while the introduction runs.
    Ref<Character> shellrockCharacter;

    void SetFriends();

    static void Describe(Schema<FriendsUI>& type);

private:
    FriendListIcon& AddIcon(Character& main, Character& friendCharacter, std::optional<FriendProgress> row);
    /// To the top when no friend is active.
    Routine ScrollTo(Ref<FriendListIcon> active, bool scrolls);
};

/// The home's way to the friends: the active fish, its points and its friend.
class CharacterInfoButton : public Component {
public:
    Ref<Image> _image;
    Ref<Image> friendImage;
    Ref<SceneObject> _friendImageContainer;
    Ref<Label> levelText;
    Ref<IntroductionTutorial> introductionTutorial;
    Ref<Character> mainCharacter;

    void ProgressTutorial();

    static void Describe(Schema<CharacterInfoButton>& type);

private:
    void OnStart() override;
    void Refresh();
    void ShowPoints();
};

/// The active friend's stars and how much slower its abilities recharge; without one, the way to a challenge.
class FriendStarInfo : public Component {
public:
    std::vector<Ref<Image>> stars;
    Sprite onSprite;
    Sprite offSprite;
    Ref<Label> timeText;
    Ref<SceneObject> starsPanel;
    Ref<SceneObject> challengePanel;

    void SetStars(const std::optional<FriendProgress>& friendProgress);

    static void Describe(Schema<FriendStarInfo>& type);

private:
    void OnStart() override;
};

/// Leads a new player to their first friend.
class FriendTutorial : public Component {
public:
    Ref<IntroductionTutorial> introductionTutorial;
    Ref<SceneObject> characterInfoButton;
    Ref<Character> friendTutorialCharacter;

    /// A step of the tutorial: the first friend that is made active moves it on.
    void SetEvent();

    static void Describe(Schema<FriendTutorial>& type);

private:
    void OnStart() override;
    bool ShouldStart() const;
    Routine StartLater();

    bool listening_ = false;
};

/// One ability, with its name and what it does.
class AbilityRowGUI : public Component {
public:
    Ref<Label> abilityName;
    Ref<Label> detail;
    Ref<Image> icon;

    void SetAbility(const Ability& ability);

    static void Describe(Schema<AbilityRowGUI>& type);
};

}  // namespace kelvarra
