#include "ui/hud/controls/item_buttons.h"

#include "engine/data/schema.h"
#include "engine/input/input.h"
#include "engine/ui/touch_button.h"
#include "levels/pickups/pearl.h"
#include "player/ability.h"
#include "player/player.h"

namespace kelvarra {

KV_REGISTER(ItemActionGUI, Component);
KV_REGISTER(InteractiveButtonController, Component);

void ItemActionGUI::Describe(Schema<ItemActionGUI>& type) {
    type.Field("ability", &ItemActionGUI::ability).Required();
    type.Field("touchButton", &ItemActionGUI::touchButton).Required();
}

void ItemActionGUI::OnStart() {
    Pearl::OnAttachedChanged.Subscribe(this, &ItemActionGUI::OnAttachedChanged);
    bindingName = touchButton->axis;
    Object().SetActive(false);
}

void ItemActionGUI::OnLateUpdate() {
    if (Input::RawAxis(bindingName) == 1) ability->Activate(Player::currentPlayer);
}

void InteractiveButtonController::Describe(Schema<InteractiveButtonController>& type) {
    type.Field("primaryButton", &InteractiveButtonController::primaryButton).Required();
    type.Field("secondaryButton", &InteractiveButtonController::secondaryButton).Required();
    type.Field("interactiveButton", &InteractiveButtonController::interactiveButton).Required();
    type.Operation("ShowInteractive", &InteractiveButtonController::ShowInteractive);
}

void InteractiveButtonController::OnStart() {
    Pearl::OnAttachedChanged.Subscribe(this, &InteractiveButtonController::ShowInteractive);
}

void InteractiveButtonController::ShowInteractive(bool show) {
    primaryButton->SetActive(!show);
    secondaryButton->SetActive(!show);
    interactiveButton->SetActive(show);
}

}  // namespace kelvarra
