#include "levels/map/map_camera.h"

#include "core/flow/game_manager.h"
#include "engine/data/schema.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/camera_follow.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"

namespace kelvarra {
namespace {

/// In canvas units; a finger that stays within it is only tapping.
constexpr float kDragSlop = 12;

const Pointer* SoleTouch() {
    const auto pointers = Input::Pointers();
    if (std::ranges::count(pointers, true, &Pointer::held) != 1) return nullptr;
    return &*std::ranges::find(pointers, true, &Pointer::held);
}

}  // namespace

KV_REGISTER(MapCamera, Component);

void MapCamera::Describe(Schema<MapCamera>& type) {
    type.Field("camera", &MapCamera::camera).Required();
    type.Field("center", &MapCamera::center);
    type.Field("extents", &MapCamera::extents).Required();
}

void MapCamera::SetPosition(Vec2 position) {
    const Vec2 leeway = extents - camera->VisibleArea().Size() / 2.f;
    camera->Object().SetPosition(glm::min(glm::max(position, center - leeway), center + leeway));
}

void MapCamera::OnUpdate() {
    const Pointer* touch = SoleTouch();
    if (!touch || touch->onInterface || GameManager::GetViewState() != ViewState::Map) return;
    if (touch->pressed) {
        pressedAt_ = touch->position;
        dragging_ = false;
    }
    dragging_ |= glm::distance(pressedAt_, touch->position) > kDragSlop * Screen::PixelsPerCanvasUnit();
    if (!dragging_) return;

    if (const Ref<CameraFollow> follow = camera->Find<CameraFollow>()) follow->ClearTargets();
    const Vec2 before = touch->position - touch->delta;
    SetPosition(camera->Position() + camera->ScreenToWorld(before) - camera->ScreenToWorld(touch->position));
}

}  // namespace kelvarra
