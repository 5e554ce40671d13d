/*
 * Turns positions in the world into screen, viewport and canvas points and back. VisibleArea works
 * out the rectangle in sight at a depth, View scales that rectangle to the screen, and the other
 * conversions go through View. Enabled cameras share one list in the Engine, and the last in it is
 * the main camera, which also places the audio listener.
 */
#include "engine/graphics/camera.h"

#include "engine/audio/audio.h"
#include "engine/data/schema.h"
#include "engine/graphics/screen.h"

namespace kelvarra {
namespace {

constexpr float kNarrowestView = 1;
constexpr float kWidestView = 140;
constexpr float kPassFadeSeconds = 0.25f;

struct EnabledCameras : std::vector<Camera*> {};

}  // namespace

KV_REGISTER(Camera, Component);

void Camera::Describe(Schema<Camera>& type) {
    type.Field("fieldOfView", &Camera::fieldOfView).Between(kNarrowestView, kWidestView);
    type.Field("viewScale", &Camera::viewScale).Above(0);
    type.Field("backgroundColor", &Camera::backgroundColor);
    type.Field("fullScreenPass", &Camera::fullScreenPass);
}

Ref<Camera> Camera::Main() {
    const auto& cameras = Engine::Get<EnabledCameras>();
    return cameras.empty() ? nullptr : cameras.back();
}

Bounds Camera::VisibleArea(float depth) const {
    const float angle = ToRadians(std::clamp(fieldOfView, kNarrowestView, kWidestView));
    // At the defaults on the play plane this is 2 * 45 * tan(27.5°), about 46.9 units; the width
    // then follows from the screen's shape.
    const float height = 2 * kDistance * std::tan(angle / 2) * viewScale * Spread(depth);
    return Bounds::Around(Object().DrawnPosition() + shake, Screen::Size() * (height / Screen::Size().y));
}

Affine Camera::View(float depth) const {
    const Bounds area = VisibleArea(depth);
    const float scale = Screen::Size().y / area.Size().y;
    return Affine::From(-area.min * scale, 0, Vec2(scale));
}

Vec2 Camera::WorldToViewport(Vec2 point, float depth) const {
    return WorldToScreen(point, depth) / Screen::Size();
}

Vec2 Camera::WorldToCanvas(Vec2 point, float depth) const {
    return Screen::CanvasToScreen().Inverse().Point(WorldToScreen(point, depth));
}

Vec2 Camera::CanvasToWorld(Vec2 point, float depth) const {
    return ScreenToWorld(Screen::CanvasToScreen().Point(point), depth);
}

void Camera::OnEnable() {
    Engine::Get<EnabledCameras>().push_back(this);
}

void Camera::OnDisable() {
    // When the main camera goes, the one enabled before it takes over.
    std::erase(Engine::Get<EnabledCameras>(), this);
}

void Camera::OnLateUpdate() {
    if (Main() == this) Audio::SetListener(Position());
    // A full fade takes a quarter of a second: a frame of 0.05 seconds moves the strength by 0.2.
    const float step = Time::Delta(Clock::Real) / kPassFadeSeconds;
    passStrength_ = std::clamp(passStrength_ + (fullScreenPass ? step : -step), 0.f, 1.f);
}

}  // namespace kelvarra
