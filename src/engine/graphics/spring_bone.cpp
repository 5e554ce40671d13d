/*
 * Bends bones against the motion of their object. While enabled, the component is linked into its
 * mesh, whose Advance calls Swing after it has set the wave. SwingChain compares where each tip
 * was in the world with where the new pose puts it, and turns the difference into `lag`, on which
 * a damped spring pulls back.
 */
#include "engine/graphics/spring_bone.h"

#include "engine/data/schema.h"

namespace kelvarra {
namespace {

/// Longer steps would make the spring unstable.
constexpr float kLongestStep = 1.f / 30;

}  // namespace

KV_REGISTER(SpringBone, Component);

void SpringBone::Describe(Schema<SpringBone>& type) {
    type.Field("mesh", &SpringBone::mesh);
    type.Field("drag", &SpringBone::drag).Between(0, 1);
    type.Field("frequency", &SpringBone::frequency).Between(0, 4);
    type.Field("damping", &SpringBone::damping).Between(0, 1);
    type.Field("limit", &SpringBone::limit).Between(0, 90);
}

void SpringBone::Validate() const {
    Expect(mesh || Find<SpriteMesh>(), "a mesh, or a SpriteMesh on the same object");
}

void SpringBone::OnEnable() {
    if (!mesh) mesh = Get<SpriteMesh>();
    mesh->spring_ = this;
    // With no tips the size test in Swing fails, so the first frame only records where they are.
    tips_.clear();
}

void SpringBone::OnDisable() {
    if (!mesh) return;
    mesh->spring_ = nullptr;
    // CurrentPose throws for a mesh without a sprite.
    if (!mesh->sprite) return;
    for (Pose::Bone& bone : mesh->CurrentPose().bones) bone.lag = 0;
}

void SpringBone::Swing(Pose& pose, const Affine& toWorld, bool continued) {
    // Turning round mirrors the drawing at a stroke, which is no motion through the water.
    const bool turnedRound = std::exchange(wasMirrored_, toWorld.IsMirrored()) != toWorld.IsMirrored();
    // The number of bones can change with the mesh's sprite, and then the old tips mean nothing.
    continued = continued && !turnedRound && tips_.size() == pose.bones.size();
    tips_.resize(pose.bones.size());
    pose.Solve();
    for (const Rig::Chain& chain : pose.Source().Chains()) {
        SwingChain(pose, chain, toWorld * pose.BaseOf(chain), continued);
    }
}

void SpringBone::SwingChain(Pose& pose, const Rig::Chain& chain, Affine frame, bool continued) {
    const float step = std::min(Time::Delta(), kLongestStep);
    const float rate = 2 * kPi * frequency;
    for (int i = 0; i < chain.BoneCount(); ++i) {
        Pose::Bone& bone = pose.bones[chain.firstBone + i];
        Tip& tip = tips_[chain.firstBone + i];
        const Vec2 joint = chain.joints[i];
        const Vec2 end = chain.joints[i + 1];
        if (continued) {
            // Brings the old tip into the space where the bone is unbent. Had nothing moved,
            // `held` would equal `end - joint` and the pull would be 0.
            const Vec2 held = (frame * About(joint, bone.angle + bone.lag)).Inverse().Point(tip.position) - joint;
            const float pull = ToDegrees(std::atan2(Cross(end - joint, held), glm::dot(end - joint, held)));
            // The new spin is used at once for the lag. At 1.6 swings a second, a lag of 10
            // degrees and no spin, a step of 1/60 s gives a spin of about -16.8, which takes 0.28
            // degrees off the lag.
            tip.spin -= (rate * bone.lag + 2 * damping * tip.spin) * rate * step;
            bone.lag = std::clamp(bone.lag + pull * drag + tip.spin * step, -limit, limit);
        }
        // The next bone starts from this one as bent and lagging, so the chain must be walked from
        // its fixed end. The tip is recorded even when the swing is not continued, to give the
        // next frame a start.
        frame = frame * About(joint, bone.angle + bone.lag);
        tip.position = frame.Point(end);
    }
}

}  // namespace kelvarra
