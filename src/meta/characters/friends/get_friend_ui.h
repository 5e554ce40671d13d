#pragma once

#include <string>
#include <vector>

#include "engine/audio/clip.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace kelvarra {

class Achievement;
class Animator;
class Button;
class Character;
class Image;
class Label;

/// The friend draw: a friend token buys a random fish from those that are not yet best friends of the active one,
/// which becomes its friend or a closer one.
class GetFriendUI : public Component {
public:
    Ref<Image> friendImage;
    Ref<Image> mainImage;
    std::vector<Ref<Image>> stars;
    Ref<Animator> animator;
    Sprite defaultStar;
    Sprite filledStar;
    Ref<Label> playerNameLocalize;
    Ref<Label> friendNameLocalize;
    float introTime = 0.5f;
    int randomCycleCount = 8;
    float cycleDelay = 0.35f;
    /// Shown in turn while the draw is being made.
    std::vector<Sprite> friendImages;
    /// The pool of the last draw.
    std::vector<std::string> availableFriendKeys;
    Ref<Character> mainCharacter;
    Ref<Achievement> bestFriends;
    Ref<Achievement> getFriends;
    Clip popSFX;
    Clip findingSFX;
    Clip foundSFX;
    Clip touchSFX;
    Clip musicSFX;
    Clip endSFX;
    Clip screwSFX;
    std::vector<Clip> textSFX;
    int _index = 0;
    bool isPlaying = false;

    /// The fish that `character` may still draw, in the order of the cast.
    static std::vector<std::string> GetAvailableFriends(const Character& character);
    static bool HasAvailableFriends();

    void GetRandomFriend();
    void Hide();

    void PlayPopSFX();
    void PlayTouchSFX();
    void PlayTextSFX();
    void PlayEndSFX();
    void PlayScrewSFX();

    static void Describe(Schema<GetFriendUI>& type);

private:
    Routine Draw();
};

/// The button that starts a draw while there is a friend left to win.
class GetFriendButton : public Component {
public:
    Ref<Image> background;
    Ref<Image> header;
    Color lockedColor;
    Color activeColor;
    Sprite lockedBackground;
    Sprite activeBackground;
    Ref<SceneObject> isAvailableObject;
    Ref<SceneObject> isLockedObject;
    Ref<Label> label;
    Ref<Button> button;

    static void Describe(Schema<GetFriendButton>& type);

private:
    void OnEnable() override;
    void Refresh();
};

}  // namespace kelvarra
