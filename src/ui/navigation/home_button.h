#pragma once

#include <vector>

#include "core/flow/game_state.h"
#include "engine/audio/clip.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace kelvarra {

class Button;
class Image;
class UiElement;

/// The way back to the plain home view, from a page or from the map.
class HomeButton : public Component {
public:
    Ref<Button> navButton;
    Ref<Image> button;
    Ref<Image> icon;
    Sprite homeButton;
    Sprite homeIcon;
    Sprite closeButton;
    Sprite closeIcon;
    /// Played as a page opens.
    Clip screenSFX;
    /// What the plain home view shows.
    std::vector<Ref<UiElement>> defaultElements;

    void HomeClick();

    static void Describe(Schema<HomeButton>& type);

private:
    void OnStart() override;

    void OnViewStateChanged(ViewState oldState, ViewState newState);
    void HideOtherElements() const;
    void ShowHome() const;
    void ReturnFromMap();
    void ArriveHome();
};

}  // namespace kelvarra
