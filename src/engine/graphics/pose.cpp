/*
 * Bends and places the pieces of a rig for one pose, from the numbers that animations and a wave
 * leave in `parts` and `bones`. Solve turns these into frames for the chains and the parts, which
 * FrameAt, BaseOf and Draw then read, so it has to run after a change and before them. A point
 * passes through its part's own chain, then the part's frame, which includes its parents', and
 * last the spine.
 */
#include "engine/graphics/pose.h"

#include <fmt/format.h>

namespace kelvarra {
namespace {

/// In cycles: how far each chain trails the one before, so that arms do not move as one.
constexpr float kChainDelay = 0.37f;
/// The first bone swings this much of the amplitude, and the last one all of it.
constexpr float kRootSwing = 0.55f;

}  // namespace

// The origin is shifted so that the pivot stays put: with pivot (2, 0) and 90 degrees, the turned
// pivot is (0, 2) and the origin becomes (2, -2), which add up to (2, 0) again.
Affine About(Vec2 pivot, float degrees, Vec2 scale) {
    Affine frame = Affine::From(pivot, degrees, scale);
    frame.origin -= frame.Vector(pivot);
    return frame;
}

Pose::Pose(const Rig& rig)
    : bones(rig.BoneCount()),
      rig_(&rig),
      chainFrames_(rig.BoneCount() + rig.Chains().size()),
      partFrames_(rig.Pieces().size()) {
    // A hidden part starts at alpha 0, which Draw skips, until something raises its alpha.
    for (const Rig::Piece& piece : rig.Pieces()) parts.push_back({.alpha = piece.Part().hidden ? 0.f : 1.f});
}

// Splits at the first dot, as in `arm.offset.x`, so a part's name cannot hold one. The pointer is
// good until `parts` or `bones` is resized.
float* Pose::FindChannel(std::string_view name) {
    const size_t dot = name.find('.');
    if (dot == name.npos) return FindBone(Drawing::kNoPart, name);
    const int index = rig_->Source().FindPart(name.substr(0, dot));
    if (index == Drawing::kNoPart) return nullptr;

    Part& part = parts[index];
    const std::pair<std::string_view, float*> channels[] = {{"rotation", &part.rotation}, {"alpha", &part.alpha},
                                                            {"offset.x", &part.offset.x}, {"offset.y", &part.offset.y},
                                                            {"scale.x", &part.scale.x},   {"scale.y", &part.scale.y}};
    name.remove_prefix(dot + 1);
    for (const auto& [known, value] : channels) {
        if (name == known) return value;
    }
    return FindBone(index, name);
}

float* Pose::FindBone(int part, std::string_view name) {
    const auto chain = std::ranges::find(rig_->Chains(), part, &Rig::Chain::part);
    for (int i = 0; chain != rig_->Chains().end() && i < chain->BoneCount(); ++i) {
        if (name == fmt::format("bone{}", i + 1)) return &bones[chain->firstBone + i].angle;
    }
    return nullptr;
}

void Pose::SetWave(const Wave& wave) {
    float phase = wave.phase;
    for (const Rig::Chain& chain : rig_->Chains()) {
        const float amplitude = chain.part == Drawing::kNoPart ? wave.spineAmplitude : wave.partAmplitude;
        for (int i = 0; i < chain.BoneCount(); ++i) {
            // Three bones get 0.55, 0.775 and 1 of the amplitude; the `max` keeps a lone bone from
            // dividing by zero and gives it 0.55.
            const float swing = std::lerp(kRootSwing, 1.f, i / std::max(chain.BoneCount() - 1.f, 1.f));
            bones[chain.firstBone + i].wave = amplitude * swing * std::sin(2 * kPi * (phase - i / wave.length));
        }
        phase -= kChainDelay;
    }
}

void Pose::Solve() {
    for (const Rig::Chain& chain : rig_->Chains()) {
        Affine* frames = &chainFrames_[chain.firstFrame];
        for (int i = 0; i < chain.BoneCount(); ++i) {
            const Bone& bone = bones[chain.firstBone + i];
            // Frame 0 is never written and stays at rest. Each bone turns about its joint as
            // drawn, and the frames before it carry that turn along.
            frames[i + 1] = frames[i] * About(chain.joints[i], bone.angle + bone.wave + bone.lag);
        }
    }
    // Chains are done by now and parents come first, because UnbentFrameAt reads the parent's
    // frame and its chain's frames.
    for (const int index : rig_->ParentsFirst()) {
        const Drawing::Part& drawn = rig_->Pieces()[index].Part();
        Affine own = About(drawn.pivot, parts[index].rotation, parts[index].scale);
        // Added after the turn, so the offset runs along the parent's axes and not the part's own.
        own.origin += parts[index].offset;
        partFrames_[index] = UnbentFrameAt(drawn.parent, drawn.pivot) * own;
    }
}

Affine Pose::Blend(const Rig::Chain& chain, Rig::Binding binding) const {
    const Affine& from = chainFrames_[chain.firstFrame + binding.frame];
    const Affine& to = chainFrames_[chain.firstFrame + binding.frame + 1];
    return {glm::mix(from.x, to.x, binding.blend), glm::mix(from.y, to.y, binding.blend),
            glm::mix(from.origin, to.origin, binding.blend)};
}

Affine Pose::UnbentFrameAt(int part, Vec2 point) const {
    if (part == Drawing::kNoPart) return {};
    const Rig::Chain* chain = rig_->Pieces()[part].chain;
    return chain ? partFrames_[part] * Blend(*chain, chain->Bind(point)) : partFrames_[part];
}

Affine Pose::FrameAt(int part, Vec2 point) const {
    const Rig::Chain* spine = rig_->Spine();
    return spine ? Blend(*spine, spine->Bind(point)) * UnbentFrameAt(part, point) : UnbentFrameAt(part, point);
}

// Leaves out the chain's own bend: FrameAt would give the first joint half of the first bone's
// turn, as Bind puts it at frame 0 with blend 0.5.
Affine Pose::BaseOf(const Rig::Chain& chain) const {
    if (chain.part == Drawing::kNoPart) return {};
    return FrameAt(Drawing::kNoPart, chain.joints.front()) * partFrames_[chain.part];
}

void Pose::Draw(DrawList& list, const Affine& transform, const Paint& paint) const {
    // Kept between calls to reuse its memory, so two threads must not draw poses at once.
    static std::vector<Vertex> bent;
    for (size_t index = 0; index < parts.size(); ++index) {
        if (parts[index].alpha <= 0) continue;
        const Rig::Piece& piece = rig_->Pieces()[index];
        bent = piece.mesh.vertices;
        for (size_t i = 0; i < bent.size(); ++i) {
            Vec2& position = bent[i].position;
            if (!piece.toOwnChain.empty()) position = Blend(*piece.chain, piece.toOwnChain[i]).Point(position);
            position = partFrames_[index].Point(position);
            // The spine's binding comes from the vertex at rest, though it moves the point from
            // where the part has taken it, just as in FrameAt.
            if (!piece.toSpine.empty()) position = Blend(*rig_->Spine(), piece.toSpine[i]).Point(position);
        }
        Paint faded = paint;
        faded.color.a *= std::min(parts[index].alpha, 1.f);
        list.AddMesh(piece.sprite, bent, piece.mesh.indices, transform, faded);
    }
}

}  // namespace kelvarra
