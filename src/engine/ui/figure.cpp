/*
 * Fits a rigged drawing into the object's rectangle and runs a wave along its bones. `OnUpdate`
 * moves the phase on, and `Draw` gives it to the pose, which is then solved and drawn. The pose is
 * built when drawing or a channel lookup first needs it, and kept.
 */
#include "engine/ui/figure.h"

#include "engine/data/schema.h"

namespace kelvarra {
namespace {

/// In bones.
constexpr float kWaveLength = 6;

}  // namespace

KV_REGISTER(Figure, Graphic);

void Figure::Describe(Schema<Figure>& type) {
    type.Field("sprite", &Figure::sprite_).Required();
    type.Field("color", &Figure::color);
    type.Field("waveAmplitude", &Figure::waveAmplitude);
    type.Field("waveSpeed", &Figure::waveSpeed);
}

void Figure::Validate() const {
    // The pose is built from the drawing as a whole, so a sprite that shows just one part of it is
    // refused.
    Expect(sprite_ && sprite_.SourcePart() == &sprite_.SourceDrawing()->whole, "a whole drawing");
}

Pose& Figure::CurrentPose() const {
    return pose_ ? *pose_ : pose_.emplace(Rig::Of(*sprite_.SourceDrawing()));
}

float* Figure::FindChannel(std::string_view name) {
    float* field = Graphic::FindChannel(name);
    // The graphic's own channels come first, so a part with the same name as one of them is not
    // found.
    return field ? field : CurrentPose().FindChannel(name);
}

void Figure::OnUpdate() {
    // Keeping only the fraction stops the phase from growing and losing precision: 0.98 plus 0.05
    // becomes 0.03.
    phase_ = glm::fract(phase_ + waveSpeed * Time::Delta(Clock::Real));
}

void Figure::Draw(DrawList& list, const Affine& transform, const Look& look) const {
    const Bounds picture = sprite_.LocalBounds();
    const Vec2 room = Box().Size() / picture.Size();
    // The smaller ratio lets the whole picture fit: a 100 by 100 picture in a 200 by 100 box has
    // ratios 2 and 1 and is drawn at scale 1.
    const float scale = std::min(room.x, room.y);
    Pose& pose = CurrentPose();
    pose.SetWave({phase_, waveAmplitude, waveAmplitude, kWaveLength});
    pose.Solve();
    // Subtracting the scaled centre puts the picture in the middle of the box even when its origin
    // is elsewhere.
    pose.Draw(list, transform * Affine::From(Box().Center() - picture.Center() * scale, 0, Vec2(scale)),
              look.Painted(color));
}

}  // namespace kelvarra
