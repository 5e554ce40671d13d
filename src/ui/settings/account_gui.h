#pragma once

#include <string>

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace kelvarra {

class Button;
class Image;
class Label;
class TweenPlayer;
struct ServiceResult;

/// Signs the player in to the account that keeps the cloud save and the leaderboards, or out of it.
class LoginButton : public Component {
public:
    Sprite succesfulSprite;
    Sprite warningSprite;
    Ref<Image> backgroundImage;
    Ref<Button> button;
    Ref<Label> text;

    void LoginClicked();

    static void Describe(Schema<LoginButton>& type);

private:
    void OnEnable() override;
    void OnSignInChanged(const ServiceResult& result);
    void Refresh();
};

/// Restores the progress from the cloud, behind a question that only opens while the cloud can be reached.
class SyncButtonUI : public Component {
public:
    /// Played when a load ends.
    Ref<TweenPlayer> tween;
    Ref<Button> _syncButton;
    Ref<Label> _syncText;
    Sprite succesfulSprite;
    Sprite errorSprite;
    Ref<Image> backgroundImage;
    /// The sign-in button, which shakes when the cloud cannot be reached.
    Ref<SceneObject> loginButton;
    /// The question, with the button that loads.
    Ref<SceneObject> panel;

    void OnToggleClick();
    void LoadProgress();

    static void Describe(Schema<SyncButtonUI>& type);

private:
    Routine HidePanel(std::string question, Sprite look);
};

}  // namespace kelvarra
