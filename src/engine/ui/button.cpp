/*
 * Turns taps and key presses into the button's events. Both ways end in `Answer`, which does
 * nothing while the button is not interactable and otherwise plays the sound and raises the
 * events. A tap arrives through `OnRelease`, while `OnPoll` looks for a pressed key itself and
 * first makes sure that the button can be reached.
 */
#include "engine/ui/button.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/data/schema.h"
#include "engine/input/input.h"
#include "engine/ui/interface.h"

namespace kelvarra {

KV_REGISTER(Button, Control);

void Button::Describe(Schema<Button>& type) {
    type.Field("onClick", &Button::onClick);
    type.Field("interactable", &Button::interactable);
    type.Field("sound", &Button::sound);
    type.Field("keys", &Button::keys);
    type.Field("yieldsKeys", &Button::yieldsKeys);
    type.Field("keysWhile", &Button::keysWhile);
    type.Field("onKey", &Button::onKey);
    type.Field("squash", &Button::squash).Between(0, 1);
    type.Field("greysOut", &Button::greysOut);
    type.Field("hitPadding", &Button::hitPadding).AtLeast(0);
    type.Operation("Click", &Button::Click);
    type.Operation("SetInteractable", [](Button& button, bool value) { button.interactable = value; });
}

void Button::Click() {
    Answer(onClick);
}

void Button::Answer(EventList<>& events) {
    if (!interactable) return;
    Audio::PlayInterface(sound);
    events.Raise();
}

void Button::OnRelease(bool tapped) {
    pressed_.SetPressed(false);
    if (tapped) Click();
}

bool Button::AnswersKeys() const {
    return !keysWhile || keysWhile->IsActive();
}

bool Button::AnotherAnswers(Key key) const {
    // Only buttons that do not yield count, so two yielding buttons never wait for each other, and
    // a yielding button does not find itself. `ReachOf` gives no point for a locked button, so a
    // disabled one does not claim the key either.
    return std::ranges::any_of(Interface::Controls(), [&](const Interface::Shown& shown) {
        const auto* other = dynamic_cast<const Button*>(shown.widget.Get());
        return other && !other->yieldsKeys && other->AnswersKeys() &&
               std::ranges::find(other->keys, key) != other->keys.end() &&
               Interface::ReachOf(other->Object()).screenPoint;
    });
}

void Button::OnPoll() {
    const auto key = std::ranges::find_if(keys, Input::WasPressed);
    // Only the first pressed key in the list is considered. A button that is hidden, covered or
    // locked leaves before the press is consumed.
    if (key == keys.end() || !AnswersKeys() || !Interface::ReachOf(Object()).screenPoint) return;
    if (yieldsKeys && AnotherAnswers(*key)) return;
    Input::ConsumePress(*key);
    if (!onKey.bindings.empty()) return Answer(onKey);
    // A key without events of its own goes through the same press and release as a pointer, so an
    // overridden `Click` is reached too.
    pressed_.SetPressed(true);
    OnRelease(true);
}

void Button::Restyle(Look& look) const {
    // Grey is only ever added, so an enabled button under a grey group stays grey.
    look.grey |= greysOut && !interactable;
    look.ScaleAbout(CanvasBox().Center(), pressed_.Scale(squash));
}

}  // namespace kelvarra
