#pragma once

#include <string>

#include "engine/graphics/sprite_mesh.h"

namespace kelvarra {

/// Carries its object along with a part of its parent's SpriteMesh: a glow on a lure, a collider on a claw. The object
/// is placed where it belongs on the drawing at rest.
class PartAttachment : public Component {
public:
    /// Without one, the object follows the bending of the whole drawing.
    std::string part;

    static void Describe(Schema<PartAttachment>& type);

private:
    void Validate() const override;
    void OnWake() override;
    void OnLateUpdate() override;

    Ref<SpriteMesh> mesh_;
    Vec2 restPosition_{0};
    float restRotation_ = 0;
};

}  // namespace kelvarra
