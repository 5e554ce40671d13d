/*
 * Keeps a toggle's state apart from how it looks: SetOn announces a change and lets the knob slide
 * in OnUpdate, while SetOnSilently puts it in place at once.
 */
#include "engine/ui/toggle.h"

#include "engine/data/schema.h"

namespace kelvarra {

KV_REGISTER(Toggle, Button);

namespace {

constexpr float kSlideSeconds = 0.1f;

}  // namespace

void Toggle::Describe(Schema<Toggle>& type) {
    type.Field("isOn", &Toggle::isOn_);
    type.Field("onChanged", &Toggle::onChanged);
    type.Field("whenOn", &Toggle::whenOn);
    type.Field("whenOff", &Toggle::whenOff);
    type.Field("knob", &Toggle::knob);
    type.Field("travel", &Toggle::travel).AtLeast(0);
    type.Operation("SetOn", &Toggle::SetOn);
}

void Toggle::SetOn(bool on) {
    if (std::exchange(isOn_, on) == on) return;
    // Shown before the event, so handlers find the new state in place.
    ShowState();
    onChanged.Raise(on);
}

void Toggle::SetOnSilently(bool on) {
    isOn_ = on;
    ShowState();
    if (knob) knob->SetLocalPosition(KnobTarget());
}

void Toggle::Click() {
    if (!interactable) return;
    SetOn(!isOn_);
    Button::Click();
}

void Toggle::OnUpdate() {
    if (!knob) return;
    // From -24 to 24 is 48 units, covered in 0.1 real seconds at 480 units a second.
    const float step = 2 * travel * Time::Delta(Clock::Real) / kSlideSeconds;
    knob->SetLocalPosition(Approach(knob->LocalPosition(), KnobTarget(), step));
}

void Toggle::ShowState() {
    if (whenOn) whenOn->SetActive(isOn_);
    if (whenOff) whenOff->SetActive(!isOn_);
}

}  // namespace kelvarra
