#pragma once

#include <vector>

#include "engine/graphics/rig.h"

namespace kelvarra {

/// How one copy of a drawing holds its parts and bones. Angles are degrees, anticlockwise.
class Pose {
public:
    struct Part {
        Vec2 offset{0};
        float rotation = 0;
        Vec2 scale{1};
        float alpha = 1;
    };

    /// A bone turns by the sum of these.
    struct Bone {
        float angle = 0;
        float wave = 0;
        float lag = 0;
    };

    /// A swing that travels down every chain.
    struct Wave {
        /// In cycles.
        float phase = 0;
        float spineAmplitude = 0;
        float partAmplitude = 0;
        /// In bones.
        float length = 1;
    };

    /// In the order of the rig's pieces and of its chains' bones.
    std::vector<Part> parts;
    std::vector<Bone> bones;

    /// As drawn.
    explicit Pose(const Rig& rig);

    const Rig& Source() const { return *rig_; }

    /// The number that an animation moves under this name (see SpriteMesh), or null.
    float* FindChannel(std::string_view name);
    void SetWave(const Wave& wave);

    /// Works out where everything is, for the functions that follow.
    void Solve();
    /// Takes a point that lies on a part in the drawing, and its surroundings, to where the pose has them.
    /// With `Drawing::kNoPart` the point follows the spine alone.
    Affine FrameAt(int part, Vec2 point) const;
    /// What carries a chain's fixed end.
    Affine BaseOf(const Rig::Chain& chain) const;
    void Draw(DrawList& list, const Affine& transform, const Paint& paint) const;

private:
    float* FindBone(int part, std::string_view name);
    Affine Blend(const Rig::Chain& chain, Rig::Binding binding) const;
    /// Like FrameAt, before the spine bends it.
    Affine UnbentFrameAt(int part, Vec2 point) const;

    const Rig* rig_;
    std::vector<Affine> chainFrames_;
    std::vector<Affine> partFrames_;
};

/// Turns and scales about a point.
Affine About(Vec2 pivot, float degrees, Vec2 scale = Vec2(1));

}  // namespace kelvarra
