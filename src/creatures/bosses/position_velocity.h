#pragma once

#include "engine/scene/component.h"

namespace kelvarra {

/// Lets a part that is moved by an animation, and so has no speed of its own, shove what it hits along its way.
class PositionVelocity : public Component {
public:
    /// What is watched moving.
    Ref<SceneObject> origin;
    LayerMask collisionLayers;
    /// The acceleration that it gives for one physics step.
    float mass = 0;
    /// Seconds between two looks at `origin`.
    float velocityUpdate = 5;

    static void Describe(Schema<PositionVelocity>& type);

private:
    void OnUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;

    /// How far `origin` went between the last two looks.
    Vec2 velocity{0};
    Vec2 lastPosition{0};
    float time = 0;
};

}  // namespace kelvarra
