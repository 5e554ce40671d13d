#pragma once

#include <vector>

#include "engine/math/geometry.h"
#include "engine/scene/component.h"

namespace kelvarra {

class Camera;
class CameraFollow;

/// Lets one finger drag the map. The camera stops following the token until that is next sent somewhere.
class MapCamera : public Component {
public:
    Ref<Camera> camera;
    /// The middle of what may come into view, and the way from there to its edges.
    Vec2 center{0};
    Vec2 extents{0};
    /// The parts of the interface that stand over the map. Where the token rests, the view slides as little as it can
    /// until none of those that show lies over what is on the screen of a level, or, where no slide within reach does
    /// that, as far as covers the least of them.
    std::vector<Ref<SceneObject>> keepClear;
    /// The furthest it slides sideways and up or down, in world units.
    float furthestSlide = 8;
    float furthestRise = 3;

    /// Keeps the view within the bounds; one that is too large for them keeps to their upper edges.
    void SetPosition(Vec2 position);

    static void Describe(Schema<MapCamera>& type);

private:
    void OnUpdate() override;
    /// Slides the view while the token rests, and brings it back while the token walks.
    void KeepLevelsClear();
    /// The least sideways slide from where the camera comes to rest that leaves every level in sight clear.
    Vec2 ClearingSlide(Vec2 rest);

    /// In pixels.
    Vec2 pressedAt_{0};
    bool dragging_ = false;
    /// What the last slide was worked out from: the boxes of the parts and the levels, and the slide.
    std::vector<Bounds> asked_;
    Vec2 answer_{0};
};

}  // namespace kelvarra
