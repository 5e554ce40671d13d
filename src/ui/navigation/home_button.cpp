/*
 * Drives the button that leads back to the home view and swaps its pictures as the view state
 * changes. A press either shows the home view at once or, while the fish is out on the map, first
 * sends it gliding back and shows home when it arrives. The two paths meet in ShowHome, which sets
 * the view state last, and navButton stays locked from the start of a glide to its end.
 */
#include "ui/navigation/home_button.h"

#include "core/flow/game_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/data/schema.h"
#include "engine/graphics/camera_follow.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_element.h"
#include "levels/map/levels_map.h"
#include "ui/navigation/screen_player.h"

namespace kelvarra {
namespace {

constexpr int kPunchVibrato = 3;
constexpr float kIconPunch = 1;
constexpr float kIconPunchSeconds = 0.15f;
constexpr float kIconElasticity = 3;
constexpr float kReturnSeconds = 1;
constexpr float kArrivalPunch = 0.3f;
constexpr float kArrivalPunchSeconds = 0.3f;

}  // namespace

KV_REGISTER(HomeButton, Component);

void HomeButton::Describe(Schema<HomeButton>& type) {
    type.Field("navButton", &HomeButton::navButton).Required();
    type.Field("button", &HomeButton::button).Required();
    type.Field("icon", &HomeButton::icon).Required();
    type.Field("homeButton", &HomeButton::homeButton);
    type.Field("homeIcon", &HomeButton::homeIcon);
    type.Field("closeButton", &HomeButton::closeButton);
    type.Field("closeIcon", &HomeButton::closeIcon);
    type.Field("screenSFX", &HomeButton::screenSFX);
    type.Field("defaultElements", &HomeButton::defaultElements);
    type.Operation("HomeClick", &HomeButton::HomeClick);
}

void HomeButton::OnStart() {
    navButton->interactable = true;
    GameManager::OnViewStateChanged.Subscribe(this, &HomeButton::OnViewStateChanged);
    // Passing the same state twice sets the sprites for the current view without the punch, which
    // needs a real change.
    OnViewStateChanged(GameManager::GetViewState(), GameManager::GetViewState());
}

void HomeButton::OnViewStateChanged(ViewState oldState, ViewState newState) {
    if (oldState != newState) Tween::PunchScale(icon, kIconPunch, kIconPunchSeconds, kPunchVibrato, kIconElasticity);
    if (newState == ViewState::Screen) SoundManager::PlayRandomSfx(screenSFX);
    const bool atHome = newState == ViewState::Home;
    button->sprite = atHome ? homeButton : closeButton;
    icon->sprite = atHome ? homeIcon : closeIcon;
}

void HomeButton::HomeClick() {
    // A page may have been opened over the map, and then the fish is still out there.
    const bool onMap = GameManager::GetViewState() == ViewState::Map || !LevelsMap::Instance->IsTokenParked();
    // The return is not finished when this line is done: ArriveHome runs after a glide of one
    // second, and until then the view state is left as it was.
    onMap ? ReturnFromMap() : ShowHome();
    // Whatever page had put the fish away, they are back with the camera.
    ScreenPlayer::Instance->SetShown(true);
    ScreenPlayer::Instance->TakeCamera();
}

void HomeButton::HideOtherElements() const {
    for (const Ref<UiElement>& element : UiElement::Visible()) {
        // Compared by name rather than by reference, so another element that shares a default
        // one's name is also left open.
        const auto isNamesake = [&](const Ref<UiElement>& kept) {
            return kept->ElementName() == element->ElementName();
        };
        // Pop-ups and the loading panel have no category, and go away by themselves.
        if (!element->category.empty() && std::ranges::none_of(defaultElements, isNamesake)) element->Hide();
    }
}

void HomeButton::ShowHome() const {
    HideOtherElements();
    for (const Ref<UiElement>& element : defaultElements) element->Show();
    GameManager::SetViewState(ViewState::Home);
}

void HomeButton::ReturnFromMap() {
    // Locked so that a second press cannot start another glide while this one runs; ArriveHome
    // unlocks it.
    navButton->interactable = false;
    HideOtherElements();
    CameraFollow::Main()->offset.x = 0;
    ScreenPlayer::Instance->Face({-1, 0});
    LevelsMap::Instance->GlideToPlatform(kReturnSeconds).Then(this, &HomeButton::ArriveHome);
}

void HomeButton::ArriveHome() {
    const ScreenPlayer& display = *ScreenPlayer::Instance;
    display.MoveEffects();
    display.Face({1, 0});
    Tween::PunchScale(display.characterContainer, kArrivalPunch, kArrivalPunchSeconds, kPunchVibrato);
    // Has to come before FrameView and SetSize, since both read the view state: in the Map state
    // they would pick the map's camera height and half scale.
    ShowHome();
    CameraFollow::Main()->offset.x = 0;
    display.FrameView();
    display.SetSize();
    navButton->interactable = true;
}

}  // namespace kelvarra
