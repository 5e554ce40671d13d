#pragma once

#include <vector>

#include "engine/graphics/sprite_mesh.h"

namespace kelvarra {

/// Has the chains of a SpriteMesh trail behind its motion and spring back.
class SpringBone : public Component {
public:
    /// On this object unless it is given.
    Ref<SpriteMesh> mesh;
    /// How much the water holds a bone's tip where it was, 0 to 1.
    float drag = 0.3f;
    /// How fast a bone springs back, in swings a second.
    float frequency = 1.6f;
    /// At 1 a bone comes to rest without swinging past.
    float damping = 0.45f;
    /// The most that a bone gives, in degrees.
    float limit = 22;

    static void Describe(Schema<SpringBone>& type);

private:
    friend class SpriteMesh;

    struct Tip {
        Vec2 position{0};
        /// Of its bone, in degrees a second.
        float spin = 0;
    };

    void Validate() const override;
    void OnEnable() override;
    void OnDisable() override;

    /// `continued` tells whether the frame before was swung too.
    void Swing(Pose& pose, const Affine& toWorld, bool continued);
    void SwingChain(Pose& pose, const Rig::Chain& chain, Affine frame, bool continued);

    std::vector<Tip> tips_;
    bool wasMirrored_ = false;
};

}  // namespace kelvarra
