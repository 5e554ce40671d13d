/*
 * Completes the dialogs that are being spoken when the button is used.
 */
#include "ui/hud/controls/skip_button.h"

#include "engine/data/schema.h"
#include "engine/scene/world.h"
#include "levels/story/dialog.h"

namespace kelvarra {

KV_REGISTER(SkipButton, Component);

void SkipButton::Describe(Schema<SkipButton>& type) {
    type.Operation("SkipDialog", &SkipButton::SkipDialog);
}

void SkipButton::SkipDialog() const {
    for (const Ref<Dialog>& dialog : World::FindAll<Dialog>()) {
        // Dialogs that aren't talking are passed over, so one that is yet to begin isn't completed
        // early.
        if (dialog->IsTalking()) dialog->CompleteDialog();
    }
}

}  // namespace kelvarra
