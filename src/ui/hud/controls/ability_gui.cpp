/*
 * Connects an ability's button to its cooldown. `OnUpdate` turns presses into uses, and
 * `OnLateUpdate` mirrors the charge on the button's face. The controller locks groups of these
 * buttons, and a locked button isn't marked available until it is unlocked.
 */
#include "ui/hud/controls/ability_gui.h"

#include "engine/data/schema.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/touch_button.h"
#include "player/ability_cooldown.h"
#include "player/player.h"

namespace kelvarra {

KV_REGISTER(AbilityGUI, Component);
KV_REGISTER(AbilityGUIController, Component);

namespace {

/// Presses every ability's button at once.
constexpr const char* kSharedKey = "H";
constexpr float kLockedScale = 0.5f;
constexpr float kLockSeconds = 0.2f;

}  // namespace

void AbilityGUI::Describe(Schema<AbilityGUI>& type) {
    type.Field("iconImage", &AbilityGUI::iconImage).Required();
    type.Field("cooldownImage", &AbilityGUI::cooldownImage).Required();
    type.Field("bubbleImage", &AbilityGUI::bubbleImage).Required();
    type.Field("unavailableColor", &AbilityGUI::unavailableColor);
    type.Field("availableColor", &AbilityGUI::availableColor);
    type.Field("abilityCooldown", &AbilityGUI::abilityCooldown).Required();
    type.Field("touchButton", &AbilityGUI::touchButton).Required();
}

// The axis name comes from the touch button, so the shared key added to that button is read
// through the same axis.
void AbilityGUI::OnStart() {
    bindingName = touchButton->axis;
    touchButton->AddKey(kSharedKey);
}

void AbilityGUI::OnUpdate() {
    const bool pressed = Input::Axis(bindingName) == 1;
    // `std::exchange` must come first, so that the state is stored in every frame, releases
    // included. Up, down, down, up, down gives two uses, at the second and the fifth frame.
    if (std::exchange(buttonReleased, !pressed) && pressed) abilityCooldown->UseAbility();
}

void AbilityGUI::OnLateUpdate() {
    if (!abilityCooldown->IsActive()) return;
    cooldownImage->fill = abilityCooldown->Fullness();
    if (!abilityCooldown->HasCharge()) {
        bubbleImage->Object().SetActive(false);
    } else if (!available && touchButton->IsEnabled()) {
        BecomeAvailable();
    }
}

void AbilityGUI::BecomeAvailable() {
    available = true;
    cooldownImage->color = availableColor;
    bubbleImage->Object().SetActive(true);
    // A punch that is still playing is left to finish.
    if (!punch_.IsPlaying()) punch_ = Tween::PunchScale(bubbleImage, 0.2f, 0.3f, 1, 3);
}

// Unlocking shows the bubble without looking at the charge; the next `OnLateUpdate` with an active
// ability hides it again if there is none.
void AbilityGUI::LockAbility(bool lock) {
    Tween::Scale(*this, lock ? kLockedScale : 1, kLockSeconds).Eased(Ease::OutBack);
    cooldownImage->color = lock ? unavailableColor : availableColor;
    bubbleImage->Object().SetActive(!lock);
    touchButton->SetEnabled(!lock);
}

void AbilityGUIController::Describe(Schema<AbilityGUIController>& type) {
    type.Field("playerGUIs", &AbilityGUIController::playerGUIs);
    type.Field("friendGUIs", &AbilityGUIController::friendGUIs);
}

// Picks the buttons of the other fish: slot 0 locks or unlocks `friendGUIs`, and slot 1
// `playerGUIs`.
void AbilityGUIController::ToggleLock(int slot, bool lockAbility) const {
    for (const Ref<AbilityGUI>& button : slot >= Player::kFriendIndex ? playerGUIs : friendGUIs) {
        button->LockAbility(lockAbility);
    }
}

}  // namespace kelvarra
