/*
 * Shows a chosen line in the label and plays its sound, and lets the label's margins be set one
 * side at a time. The margin setters write straight into the label's `Rect` through `TextMargin`.
 */
#include "ui/hud/info/dialog_panel.h"

#include "core/sound/sound_manager.h"
#include "engine/data/schema.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"

namespace kelvarra {

KV_REGISTER(DialogPanel, Component);

void DialogPanel::Describe(Schema<DialogPanel>& type) {
    type.Field("dialogs", &DialogPanel::dialogs);
    type.Field("dialogSFX", &DialogPanel::dialogSFX);
    type.Field("dialogText", &DialogPanel::dialogText).Required();
    type.Operation("SetDialog", &DialogPanel::SetDialog);
    type.Operation("SetLeft", &DialogPanel::SetLeft);
    type.Operation("SetRight", &DialogPanel::SetRight);
    type.Operation("SetTop", &DialogPanel::SetTop);
    type.Operation("SetBottom", &DialogPanel::SetBottom);
}

// An index outside `dialogs` throws from `at` before anything changes. An empty line leaves the
// previous text standing, though its sound is still played.
void DialogPanel::SetDialog(int index) {
    const Term& line = dialogs.at(index);
    if (!line.empty()) dialogText->SetTerm(line);
    // `dialogSFX` may be shorter than `dialogs`; lines beyond its end are silent.
    if (index < std::ssize(dialogSFX)) SoundManager::PlayRandomSfx(dialogSFX[index]);
}

void DialogPanel::SetLeft(float left) {
    TextMargin().left = left;
}

void DialogPanel::SetRight(float right) {
    TextMargin().right = right;
}

void DialogPanel::SetTop(float top) {
    TextMargin().top = top;
}

void DialogPanel::SetBottom(float bottom) {
    TextMargin().bottom = bottom;
}

// Returns a reference, so a setter changes one side in place and leaves the other three alone.
Insets& DialogPanel::TextMargin() const {
    return dialogText->Get<Rect>().margin;
}

}  // namespace kelvarra
