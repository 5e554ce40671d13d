#pragma once

#include "engine/scene/component.h"

namespace kelvarra {

class Rect;

/// Keeps a marker over an object of the world, or at the edge of the screen nearest to it.
class CanvasTrack : public Component {
public:
    Ref<Rect> rect;
    Ref<SceneObject> displayIcon;
    Ref<SceneObject> linkedObject;
    /// The icon also shows while the object is on the screen.
    bool _displayInside = false;

    static void Describe(Schema<CanvasTrack>& type);

private:
    void OnLateUpdate() override;
};

}  // namespace kelvarra
