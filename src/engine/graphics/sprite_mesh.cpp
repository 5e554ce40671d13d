/*
 * Animates a drawing through a Pose that belongs to this mesh. Advance moves the wave, then the
 * springs, which need the new wave in place; Draw solves and draws the result without moving time
 * on. Both get their pose from CurrentPose, which makes one on the first use of a drawing and
 * finds it again afterwards.
 */
#include "engine/graphics/sprite_mesh.h"

#include "engine/data/schema.h"
#include "engine/graphics/spring_bone.h"

namespace kelvarra {
namespace {

/// Enough for a creature's fins and tail as it swims.
constexpr float kUsualMargin = 0.6f;
/// The golden ratio, whose multiples spread evenly round a cycle.
constexpr float kPhaseStep = 0.618034f;

/// Keeps the creatures of a shoal from beating as one, and the same in every run.
struct WavePhases {
    // Starting from 0 this gives about 0.618, 0.236, 0.854 and so on, each within [0, 1).
    float Next() { return last = glm::fract(last + kPhaseStep); }

    float last = 0;
};

}  // namespace

KV_REGISTER(SpriteMesh, Renderer);

void SpriteMesh::Describe(Schema<SpriteMesh>& type) {
    type.Field("sprite", &SpriteMesh::sprite);
    type.Field("waveAmplitude", &SpriteMesh::waveAmplitude);
    type.Field("waveSpeed", &SpriteMesh::waveSpeed);
    type.Field("waveLength", &SpriteMesh::waveLength).Above(0);
    type.Field("partWave", &SpriteMesh::partWave);
    type.Field("show", &SpriteMesh::show_);
    type.Field("hide", &SpriteMesh::hide_);
}

SpriteMesh::SpriteMesh() {
    margin = kUsualMargin;
}

void SpriteMesh::Validate() const {
    if (!sprite) return;
    const Drawing& drawing = *sprite.SourceDrawing();
    // Poses are chosen by drawing alone, so a sprite of one part would still be posed as the
    // whole.
    Expect(sprite.SourcePart() == &drawing.whole, "a whole drawing, not one of its parts");
    for (const auto* names : {&show_, &hide_}) {
        for (const std::string& name : *names) {
            Expect(drawing.FindPart(name) != Drawing::kNoPart, fmt::format("a part \"{}\" in {}", name, drawing.path));
        }
    }
    // A template never wakes, and its first copy may appear in the middle of the screen.
    PrefetchParts();
}

void SpriteMesh::OnWake() {
    wavePhase_ = Engine::Get<WavePhases>().Next();
    if (sprite) PrefetchParts();
}

void SpriteMesh::PrefetchParts() const {
    for (const Rig::Piece& piece : Rig::Of(*sprite.SourceDrawing()).Pieces()) piece.sprite.Prefetch();
}

Pose& SpriteMesh::CurrentPose() const {
    if (!sprite) throw std::logic_error(Path() + " has no sprite");
    const Drawing& drawing = *sprite.SourceDrawing();
    for (Pose& pose : poses_) {
        // Going back to an earlier sprite finds its old pose, with the state it was left in.
        if (&pose.Source().Source() == &drawing) return pose;
    }
    // A list leaves the poses already made where they are, so references handed out earlier stay
    // good.
    Pose& pose = poses_.emplace_front(Rig::Of(drawing));
    for (size_t part = 0; part < drawing.parts.size(); ++part) {
        if (std::ranges::count(show_, drawing.parts[part].name)) pose.parts[part].alpha = 1;
        // Comes second, so a part named in both lists starts hidden. The lists are read only here,
        // when the pose is made; later changes to alpha are not undone.
        if (std::ranges::count(hide_, drawing.parts[part].name)) pose.parts[part].alpha = 0;
    }
    return pose;
}

void SpriteMesh::Advance() {
    if (!sprite) return;
    // 0 means that this frame is already done, and 1 that the last advance was in the frame
    // before. After a longer gap the springs take up the new position without a swing, since the
    // old tips are stale.
    const uint64_t framesPassed = Time::FrameCount() - std::exchange(advancedFrame_, Time::FrameCount());
    if (framesPassed == 0) return;
    Pose& pose = CurrentPose();
    // Adds one frame's time even after a gap, so the wave resumes where it stopped.
    wavePhase_ = glm::fract(wavePhase_ + waveSpeed * Time::Delta());
    pose.SetWave({wavePhase_, waveAmplitude, waveAmplitude * partWave, waveLength});
    if (spring_) spring_->Swing(pose, Object().DrawnMatrix(), framesPassed == 1);
}

void SpriteMesh::Draw(DrawList& list) const {
    if (!sprite) return;
    Pose& pose = CurrentPose();
    pose.Solve();
    pose.Draw(list, Object().DrawnMatrix(), OwnPaint());
}

float* SpriteMesh::FindChannel(std::string_view name) {
    float* field = Renderer::FindChannel(name);
    // The renderer's own channels win over a pose's of the same name. The sprite is tested first
    // because CurrentPose would throw.
    return field || !sprite ? field : CurrentPose().FindChannel(name);
}

}  // namespace kelvarra
