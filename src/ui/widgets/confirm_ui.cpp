/*
 * Puts one purchase at a time to the player and runs the caller's action on a yes.
 * ShowConfirmation stores the action and fills the panel, OnConfirmClick takes the action out and
 * runs it, and OnOutsideClick drops it.
 */
#include "ui/widgets/confirm_ui.h"

#include "core/sound/sound_manager.h"
#include "engine/data/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_element.h"

namespace kelvarra {

KV_REGISTER(ConfirmUI, Component);

void ConfirmUI::Describe(Schema<ConfirmUI>& type) {
    type.Field("nameText", &ConfirmUI::nameText).Required();
    type.Field("costText", &ConfirmUI::costText).Required();
    type.Field("iconImage", &ConfirmUI::iconImage).Required();
    type.Field("currencyImage", &ConfirmUI::currencyImage).Required();
    type.Field("element", &ConfirmUI::element).Required();
    type.Field("sfx", &ConfirmUI::sfx);
    type.Operation("OnConfirmClick", &ConfirmUI::OnConfirmClick);
    type.Operation("OnOutsideClick", &ConfirmUI::OnOutsideClick);
}

void ConfirmUI::OnWake() {
    // A second copy removes itself, so callers keep reaching the first through Instance.
    if (Instance) return Remove();
    Instance = this;
}

void ConfirmUI::ShowConfirmation(std::function<void()> confirmAction, const std::string& itemName, int cost,
                                 Sprite iconSprite, Sprite currencySprite, bool localize) {
    SoundManager::PlayRandomSfx(sfx);
    _onConfirm = std::move(confirmAction);
    // An amount such as +500 is shown as it stands, while a term is looked up for translation.
    localize ? nameText->SetTerm(itemName) : nameText->SetText(itemName);
    costText->SetText(cost);
    iconImage->sprite = iconSprite;
    currencyImage->sprite = currencySprite;
    element->Show();
}

void ConfirmUI::OnConfirmClick() {
    // The action leaves the field before it runs, so a second click finds nothing and cannot buy
    // twice.
    if (const auto action = std::exchange(_onConfirm, nullptr)) action();
    element->Hide();
}

void ConfirmUI::OnOutsideClick() {
    _onConfirm = nullptr;
    element->Hide();
}

}  // namespace kelvarra
