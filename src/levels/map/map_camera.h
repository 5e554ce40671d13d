#pragma once

#include "engine/scene/component.h"

namespace kelvarra {

class Camera;

/// Lets one finger drag the map. The camera stops following the token until that is next sent somewhere.
class MapCamera : public Component {
public:
    Ref<Camera> camera;
    /// The middle of what may come into view, and the way from there to its edges.
    Vec2 center{0};
    Vec2 extents{0};

    /// Keeps the view within the bounds; one that is too large for them keeps to their upper edges.
    void SetPosition(Vec2 position);

    static void Describe(Schema<MapCamera>& type);

private:
    void OnUpdate() override;

    /// In pixels.
    Vec2 pressedAt_{0};
    bool dragging_ = false;
};

}  // namespace kelvarra
