#include "engine/ui/touch_button.h"

#include <algorithm>

#include "engine/data/schema.h"
#include "engine/input/input.h"
#include "engine/ui/label.h"

namespace kelvarra {

KV_REGISTER(TouchButton, Control);

namespace {

constexpr float kHitPadding = 16;
constexpr float kSquashDepth = 0.12f;

}  // namespace

void TouchButton::Describe(Schema<TouchButton>& type) {
    type.Field("axis", &TouchButton::axis).Required();
    type.Field("keys", &TouchButton::keys);
    type.Field("keyHint", &TouchButton::keyHint);
}

Bounds TouchButton::HitArea() const {
    return ThumbArea(kHitPadding);
}

void TouchButton::OnPress(Vec2) {
    touched_ = true;
    touchedIn_ = Time::FrameCount();
}

void TouchButton::OnPoll() {
    // A press must not outlast a time in which the button was away.
    if (std::exchange(polledIn_, Time::FrameCount()) + 1 != Time::FrameCount()) pressWaiting_ = reading_ = false;

    const bool began = touchedIn_ == Time::FrameCount() || std::ranges::any_of(keys, Input::WasPressed);
    const bool held = touched_ || std::ranges::any_of(keys, Input::IsHeld);
    pressWaiting_ |= began;
    if (pressWaiting_) {
        // If the last press is still showing, this one waits a frame to be told apart from it.
        pressWaiting_ = reading_;
        reading_ = !reading_;
    } else {
        reading_ &= held;
    }
    Input::DriveAxis(axis, reading_, began || held);
    squash_.SetPressed(began || held);
    ShowKeyHint();
}

void TouchButton::ShowKeyHint() {
    if (!keyHint) return;
    keyHint->Object().SetActive(Input::IsKeyboardInUse() && !keys.empty());
    if (keyHint->Object().IsActiveSelf()) keyHint->SetText(keys.front().Name());
}

void TouchButton::Restyle(Look& look) const {
    look.ScaleAbout(CanvasBox().Center(), squash_.Scale(kSquashDepth));
}

}  // namespace kelvarra
