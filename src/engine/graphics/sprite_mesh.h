#pragma once

#include <forward_list>
#include <string>
#include <vector>

#include "engine/graphics/pose.h"
#include "engine/graphics/renderer.h"

namespace kelvarra {

class SpringBone;

/// Shows a whole drawing part by part, bent on its bones, with a wave travelling down every chain.
///
/// Beside its fields, its animation channels are `tail.rotation`, `tail.offset.x`, `tail.scale.y`, `tail.alpha` and
/// so on for each part, `bone1`, `bone2`... for the chain of the whole drawing and `arm1.bone1`... for a part's.
class SpriteMesh : public Renderer {
public:
    Sprite sprite;
    /// How far a bone swings, in degrees.
    float waveAmplitude = 9;
    /// Swings a second.
    float waveSpeed = 1;
    /// In bones.
    float waveLength = 6;
    /// Multiplies the amplitude on the chains of parts.
    float partWave = 1;

    SpriteMesh();

    /// Throws when there is no sprite. Each drawing that the mesh is given has a pose, and channels, of its own.
    Pose& CurrentPose() const;
    /// Moves the wave and the springs on, once a frame however often it is called.
    void Advance();

    Bounds LocalBounds() const override { return sprite.LocalBounds(); }
    void Draw(DrawList& list) const override;
    float* FindChannel(std::string_view name) override;

    static void Describe(Schema<SpriteMesh>& type);

private:
    friend class SpringBone;

    void Validate() const override;
    void OnWake() override;
    void OnVisibleFrame() override { Advance(); }
    void PrefetchParts() const;

    /// Parts that begin otherwise than the drawing says.
    std::vector<std::string> show_;
    std::vector<std::string> hide_;
    mutable std::forward_list<Pose> poses_;
    Ref<SpringBone> spring_;
    float wavePhase_ = 0;
    uint64_t advancedFrame_ = 0;
};

}  // namespace kelvarra
