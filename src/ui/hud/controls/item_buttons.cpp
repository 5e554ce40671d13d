/*
 * Both components follow `Pearl::OnAttachedChanged`. One shows its own button and fires an ability
 * from it; the other rearranges the ability buttons around the action button.
 */
#include "ui/hud/controls/item_buttons.h"

#include "engine/data/schema.h"
#include "engine/input/input.h"
#include "engine/ui/rect.h"
#include "engine/ui/touch_button.h"
#include "levels/pickups/pearl.h"
#include "meta/characters/character.h"
#include "player/ability.h"
#include "player/player.h"

namespace kelvarra {

KV_REGISTER(ItemActionGUI, Component);
KV_REGISTER(InteractiveButtonController, Component);

void ItemActionGUI::Describe(Schema<ItemActionGUI>& type) {
    type.Field("ability", &ItemActionGUI::ability).Required();
    type.Field("touchButton", &ItemActionGUI::touchButton).Required();
}

// Subscribes before it switches itself off, because that event is what switches it on again.
void ItemActionGUI::OnStart() {
    Pearl::OnAttachedChanged.Subscribe(this, &ItemActionGUI::OnAttachedChanged);
    bindingName = touchButton->axis;
    Object().SetActive(false);
}

void ItemActionGUI::OnLateUpdate() {
    // There is no check for a fresh press, so holding the button calls `Activate` again in each
    // late update, for whichever fish is current at that moment.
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

// With `show` and a fish that can swim, the action button replaces both others and sits in the
// first one's place. With one that can't, the first stays and the action button sits in the
// second's. A missing fish or character counts as one that swims. Without `show`, both ability
// buttons return.
void InteractiveButtonController::ShowInteractive(bool show) {
    const Ref<Player> fish = Player::GetMainPlayer();
    const bool keepsPrimary = show && fish && fish->character && !fish->character->canSwim;
    primaryButton->SetActive(!show || keepsPrimary);
    secondaryButton->SetActive(!show);
    interactiveButton->SetActive(show);
    PlaceInteractiveAt(keepsPrimary ? *secondaryButton : *primaryButton);
}

// If either rect is missing, the action button stays where it was. The local position is copied as
// it is, so the slot and the action button need parents that share the same frame.
void InteractiveButtonController::PlaceInteractiveAt(const SceneObject& button) {
    const Ref<Rect> spot = button.FindInParents<Rect>();
    const Ref<Rect> rect = interactiveButton->Find<Rect>();
    if (!spot || !rect) return;
    interactiveButton->SetLocalPosition(spot->Object().LocalPosition());
    rect->size = spot->size;
}

}  // namespace kelvarra
