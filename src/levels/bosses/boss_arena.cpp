#include "levels/bosses/boss_arena.h"

#include "engine/animation/tween.h"
#include "engine/data/schema.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/camera_follow.h"
#include "levels/bosses/boss_gate.h"
#include "player/player.h"

namespace kelvarra {
namespace {

constexpr float kFramingSeconds = 1.5f;
/// The shares of the screen's width and height that the fish and the boss are kept within: the interface covers its
/// top and bottom.
constexpr Vec2 kClearShare{0.8f, 0.62f};
/// How quickly the camera draws in and stands back, a second.
constexpr float kZoomRate = 1.2f;

Bounds LimitsOf(const CameraFollow& camera, const Bounds& unlimited) {
    return {{camera.leftLimit.value_or(unlimited.min.x), camera.bottomLimit.value_or(unlimited.min.y)},
            {camera.rightLimit.value_or(unlimited.max.x), camera.topLimit.value_or(unlimited.max.y)}};
}

void Limit(CameraFollow& camera, Vec2 min, Vec2 max) {
    camera.leftLimit = min.x;
    camera.bottomLimit = min.y;
    camera.rightLimit = max.x;
    camera.topLimit = max.y;
}

}  // namespace

KV_REGISTER(BossArena, Component);

void BossArena::Describe(Schema<BossArena>& type) {
    type.Field("gates", &BossArena::gates);
    type.Field("size", &BossArena::size);
    type.Field("viewScale", &BossArena::viewScale).Above(0);
    type.Field("widestViewScale", &BossArena::widestViewScale).AtLeast(0);
    type.Field("focusReach", &BossArena::focusReach).AtLeast(0);
    type.Field("openDelay", &BossArena::openDelay).AtLeast(0);
    type.Field("focus", &BossArena::focus);
    type.Operation("Close", &BossArena::Close);
    type.Operation("Open", &BossArena::Open);
}

void BossArena::Close() {
    if (std::exchange(closed_, true)) return;
    for (const Ref<BossGate>& gate : gates) gate->Close();
    levelLimits_ = LimitsOf(*CameraFollow::Main(), Room());
    Frame(Camera::Main()->VisibleArea(), Room(), std::max(viewScale, FittingViewScale()));
    if (focus) CameraFollow::Main()->AddTarget(*focus, Vec2(1), kFramingSeconds);
}

Routine BossArena::Open() {
    co_await Wait(openDelay);
    if (!std::exchange(closed_, false)) co_return;
    for (const Ref<BossGate>& gate : gates) gate->Open();
    Frame(Room(), levelLimits_, 1);
    if (focus) CameraFollow::Main()->RemoveTarget(*focus, kFramingSeconds);
}

void BossArena::OnLateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    if (!closed_ || !camera || widestViewScale <= viewScale || zooming_.IsPlaying()) return;
    const float wanted = FittingViewScale();
    camera->viewScale += (wanted - camera->viewScale) * (1 - std::exp(-kZoomRate * Time::Delta()));
}

float BossArena::FittingViewScale() const {
    const Ref<Camera> camera = Camera::Main();
    const Ref<Player> fish = Player::currentPlayer;
    if (!focus || !camera || !fish || widestViewScale <= viewScale) return viewScale;
    const Vec2 nearest = camera->VisibleArea().Size() / camera->viewScale;
    const Vec2 apart = glm::abs(fish->Position() - focus->Position()) + Vec2(2 * focusReach);
    const Vec2 needed = apart / (nearest * kClearShare);
    return std::clamp(std::max(needed.x, needed.y), viewScale, widestViewScale);
}

// The limits hold the camera at once, so they are what must glide.
void BossArena::Frame(const Bounds& from, const Bounds& to, float toViewScale) {
    CameraFollow& camera = *CameraFollow::Main();
    Tween::Drive(camera, 0, 1, kFramingSeconds, [&camera, from, to](float share) {
        Limit(camera, glm::mix(from.min, to.min, share), glm::mix(from.max, to.max, share));
    }).Eased(Ease::InOutCubic);
    zooming_ = Tween::To(*Camera::Main(), &Camera::viewScale, toViewScale, kFramingSeconds).Eased(Ease::InOutCubic);
}

}  // namespace kelvarra
