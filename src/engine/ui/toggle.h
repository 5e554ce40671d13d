#pragma once

#include "engine/ui/button.h"

namespace kelvarra {

/// A button that switches between on and off.
class Toggle : public Button {
public:
    EventList<bool> onChanged;
    /// Active only in that state.
    Ref<SceneObject> whenOn;
    Ref<SceneObject> whenOff;
    /// Slides to `travel` right of its place when on, and as far left when off.
    Ref<SceneObject> knob;
    float travel = 24;

    bool IsOn() const { return isOn_; }
    /// Raises `onChanged` if that is a change.
    void SetOn(bool on);
    /// Shows a state, such as a stored setting, without raising anything.
    void SetOnSilently(bool on);
    void Click() override;

    static void Describe(Schema<Toggle>& type);

private:
    void OnEnable() override { SetOnSilently(isOn_); }
    void OnUpdate() override;
    void ShowState();
    Vec2 KnobTarget() const { return {isOn_ ? travel : -travel, knob->LocalPosition().y}; }

    bool isOn_ = false;
};

}  // namespace kelvarra
