/*
 * Moves a camera towards the weighted mean of its targets and shakes it. Enabled followers
 * register with one Mover system, which calls Move on each. Move advances the shake and the target
 * blends, works out a goal, confines it to the limits and eases or jumps there. The shake goes to
 * the camera and the path to the object, so neither disturbs the other. OnWake must have found the
 * camera before Move runs.
 */
#include "engine/graphics/camera_follow.h"

#include "engine/data/schema.h"
#include "engine/graphics/camera.h"

namespace kelvarra {
namespace {

/// A scene opens on the targets that it names this soon, without a swoop from wherever the camera was placed.
constexpr float kOpeningSeconds = 0.3f;
constexpr float kShortestBlend = 1e-6f;

struct ShakePreset {
    float seconds;
    /// As a share of the view's height.
    float reach;
};

// In the order of the CameraShake values, which PresetOf uses as indices.
constexpr ShakePreset kShakes[] = {{0.35f, 0.012f}, {0.8f, 0.032f}};
/// Swings a second on each axis. They stand in for randomness, because what is in sight bears on the game.
constexpr Vec2 kShakeFrequency{11, 14.3f};

const ShakePreset& PresetOf(CameraShake shake) {
    return kShakes[static_cast<int>(shake)];
}

float ReachOf(CameraShake shake, float secondsLeft) {
    // Falls with the square of the time left: Heavy with 0.4 of its 0.8 seconds left reaches 0.032
    // * 0.25 = 0.008 of the view's height.
    const float left = secondsLeft / PresetOf(shake).seconds;
    return PresetOf(shake).reach * left * left;
}

float Confined(float middle, float halfView, std::optional<float> low, std::optional<float> high) {
    // Limits 0 and 10 cannot hold a view 16 wide, so its middle goes to 5.
    if (low && high && *high - *low < 2 * halfView) return (*low + *high) / 2;
    if (low) middle = std::max(middle, *low + halfView);
    return high ? std::min(middle, *high - halfView) : middle;
}

}  // namespace

class CameraFollow::Mover : public System {
public:
    Mover() : System(Stage::Camera) {}

    std::vector<CameraFollow*> followers;

private:
    void Run() override {
        for (CameraFollow* follower : followers) follower->Move();
    }
};

KV_REGISTER(CameraFollow, Component);

void CameraFollow::Describe(Schema<CameraFollow>& type) {
    type.Field("targets", &CameraFollow::firstTargets_);
    type.Field("smoothTime", &CameraFollow::smoothTime).AtLeast(0);
    type.Field("offset", &CameraFollow::offset);
    type.Field("leftLimit", &CameraFollow::leftLimit);
    type.Field("rightLimit", &CameraFollow::rightLimit);
    type.Field("bottomLimit", &CameraFollow::bottomLimit);
    type.Field("topLimit", &CameraFollow::topLimit);
    type.Operation("Follow", [](CameraFollow& self, SceneObject& target) { self.Follow(target); });
    type.Operation("AddTarget", [](CameraFollow& self, SceneObject& target) { self.AddTarget(target); });
    type.Operation("RemoveTarget", [](CameraFollow& self, SceneObject& target) { self.RemoveTarget(target); });
    type.Operation("ClearTargets", &CameraFollow::ClearTargets);
    type.Operation("Snap", &CameraFollow::Snap);
    type.Operation("Shake", &CameraFollow::ShakeMain);
}

Ref<CameraFollow> CameraFollow::Main() {
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->Find<CameraFollow>() : nullptr;
}

void CameraFollow::ShakeMain(CameraShake preset) {
    if (const Ref<CameraFollow> main = Main()) main->Shake(preset);
}

void CameraFollow::Validate() const {
    Expect(static_cast<bool>(Find<Camera>()), "a Camera on the same object");
}

void CameraFollow::OnWake() {
    camera_ = Get<Camera>();
    // Set before the targets are added, because AddTarget measures the opening time from it.
    wokeAt_ = Time::Now(Clock::Real);
    for (const Ref<SceneObject>& target : firstTargets_) AddTarget(*target);
}

void CameraFollow::OnEnable() {
    Engine::Get<Mover>().followers.push_back(this);
}

void CameraFollow::OnDisable() {
    std::erase(Engine::Get<Mover>().followers, this);
    // Nothing advances the shake once the follower has left the list, so the view would stay
    // displaced.
    if (camera_) camera_->shake = Vec2(0);
}

void CameraFollow::AddTarget(SceneObject& target, Vec2 weight, float blendSeconds, Vec2 targetOffset) {
    auto known = std::ranges::find(targets_, Ref(target), &Target::object);
    // A new entry blends in from presence 0. A known one keeps its presence, so adding a target
    // that is fading out turns the fade round from where it stands. Without a blend, presence is 1
    // at once.
    if (known == targets_.end()) known = targets_.insert(known, Target{});
    *known = {target, weight, targetOffset, blendSeconds > 0 ? known->presence : 1,
              1 / std::max(blendSeconds, kShortestBlend)};
    if (Time::Now(Clock::Real) - wokeAt_ < kOpeningSeconds) Snap();
}

void CameraFollow::RemoveTarget(const SceneObject& target, float blendSeconds) {
    const auto known = std::ranges::find_if(targets_, [&](const Target& entry) { return entry.object == &target; });
    if (known == targets_.end()) return;
    if (blendSeconds > 0) {
        // The entry stays, and counts as followed, until BlendTargets sees its presence drop below
        // 0: a blend of 0.5 seconds gives a rate of -2 a second.
        known->presenceRate = -1 / blendSeconds;
    } else {
        targets_.erase(known);
    }
}

void CameraFollow::Follow(SceneObject& target, Vec2 weight) {
    ClearTargets();
    AddTarget(target, weight);
}

bool CameraFollow::IsFollowing(const SceneObject& target) const {
    return std::ranges::any_of(targets_, [&](const Target& entry) { return entry.object == &target; });
}

std::optional<Vec2> CameraFollow::OffsetOf(const SceneObject& target) const {
    const auto known = std::ranges::find_if(targets_, [&](const Target& entry) { return entry.object == &target; });
    if (known == targets_.end()) return std::nullopt;
    return known->offset;
}

void CameraFollow::Shake(CameraShake preset) {
    // A weaker shake does not cut short a stronger one: Light is ignored until Heavy has about
    // 0.49 seconds left, when its reach is down to 0.012.
    if (ReachOf(shake_, shakeLeft_) > PresetOf(preset).reach) return;
    shake_ = preset;
    shakeLeft_ = PresetOf(preset).seconds;
}

void CameraFollow::Move() {
    AdvanceShake();
    BlendTargets();
    // The exchange comes first so that the request is used up whatever smoothTime is. Smoothed
    // divides by smoothTime, so 0 has to count as a jump.
    const bool snap = std::exchange(snap_, false) || smoothTime <= 0;
    if (snap || targets_.empty()) velocity_ = Vec2(0);
    if (targets_.empty()) return;
    // Limiting the goal lets the camera ease up to a limit; limiting the result holds it while the view widens.
    const Vec2 goal = Limited(Goal());
    Object().SetPosition(snap ? goal : Limited(Smoothed(goal)));
}

void CameraFollow::BlendTargets() {
    for (Target& target : targets_) {
        target.presence = std::min(target.presence + target.presenceRate * Time::Delta(), 1.f);
    }
    // Goal dereferences each object, so empty references must go first. The comparison is strict
    // because a target that has just begun to blend in may still stand at 0.
    std::erase_if(targets_, [](const Target& target) { return !target.object || target.presence < 0; });
}

Vec2 CameraFollow::Goal() const {
    Vec2 sum(0), total(0);
    for (const Target& target : targets_) {
        sum += (target.object->DrawnPosition() + target.offset) * target.weight * target.presence;
        total += target.weight * target.presence;
    }
    Vec2 goal = Position();
    for (const int axis : {0, 1}) {
        // Dividing by the total cancels the presence of a lone target; it matters between several.
        // Targets at 0 and 10 with presences 1 and 0.5 give 5 / 1.5, about 3.3. An axis without
        // weight keeps the camera's own position.
        if (total[axis] > 0) goal[axis] = sum[axis] / total[axis] + offset[axis];
    }
    return goal;
}

Vec2 CameraFollow::Limited(Vec2 position) const {
    const Vec2 half = camera_->VisibleArea().Size() / 2.f;
    return {Confined(position.x, half.x, leftLimit, rightLimit), Confined(position.y, half.y, bottomLimit, topLimit)};
}

/// A critically damped spring, solved exactly so that the frame rate does not matter.
Vec2 CameraFollow::Smoothed(Vec2 goal) {
    const float rate = 2 / smoothTime;
    const float decay = std::exp(-rate * Time::Delta());
    const Vec2 gap = Position() - goal;
    // From rest, 10 units away, with smoothTime 0.18, a step of 0.1 seconds leaves (10 + 11.1) *
    // 0.329, about 6.9 units.
    const Vec2 drift = (velocity_ + gap * rate) * Time::Delta();
    velocity_ = (velocity_ - drift * rate) * decay;
    return goal + (gap + drift) * decay;
}

void CameraFollow::AdvanceShake() {
    shakeLeft_ = std::max(shakeLeft_ - Time::Delta(Clock::Real), 0.f);
    const float reach = ReachOf(shake_, shakeLeft_) * camera_->VisibleArea().Size().y;
    camera_->shake = glm::sin(kShakeFrequency * (2 * kPi * shakeLeft_)) * reach;
}

}  // namespace kelvarra
