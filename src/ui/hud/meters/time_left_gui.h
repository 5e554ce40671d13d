#pragma once

#include "engine/audio/clip.h"
#include "engine/scene/component.h"

namespace kelvarra {

class Label;

/// The seconds left on the level's timer, which only counts while this listens.
class TimeLeftGUI : public Component {
public:
    /// With fewer seconds left than this, every tick flashes and sounds.
    float timeAlertStart = 15;
    Clip timeClip;
    Ref<Label> timeText;
    /// Activated once there is a time to show, since a level may start its timer late or never.
    Ref<SceneObject> face;

    static void Describe(Schema<TimeLeftGUI>& type);

private:
    void OnEnable() override;

    void UpdateTime();
    void Alert();
};

}  // namespace kelvarra
