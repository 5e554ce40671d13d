#pragma once

#include "creatures/behaviours/wild_test.h"
#include "engine/scene/world.h"

namespace kelvarra {

/// Pip among the shipped hazards and props. Scenes can use `slab`, a rock 200 by 2 units, and `ball`, a loose body.
class PropsTest : public WildTest {
protected:
    PropsTest() {
        Write("slab", "{layer: Obstacle, BoxCollider: {size: [200, 2]}}");
        Write("ball", "{layer: Object, RigidBody: {gravityScale: 0}, CircleCollider: {radius: 1}}");
    }

    static RigidBody& Body(std::string_view name) { return The<RigidBody>(name); }
    static float PipLife() { return Pip().life->Life(); }

    /// Keeps Pip swimming at a velocity, as far as what it meets allows.
    void Swim(Vec2 velocity, float seconds) {
        RunUntil(
            [&] {
                Body("Pip").velocity = velocity;
                return false;
            },
            seconds);
    }
};

}  // namespace kelvarra
