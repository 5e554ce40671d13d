#pragma once

#include "engine/scene/component.h"

namespace kelvarra {

/// Draws the particles of its object's emitter to a target; each one that touches a player's fish is worth a point.
class ParticleAttraction : public Component {
public:
    Ref<SceneObject> target;
    float speed = 100;

    static void Describe(Schema<ParticleAttraction>& type);

private:
    void OnUpdate() override;
    void OnParticleCollision(SceneObject& other) override;
};

}  // namespace kelvarra
