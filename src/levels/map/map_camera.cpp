#include "levels/map/map_camera.h"

#include "core/flow/game_manager.h"
#include "engine/data/schema.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/camera_follow.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/ui/ui_element.h"
#include "engine/ui/widget.h"
#include "levels/map/levels_map.h"
#include "levels/map/map_level.h"
#include "levels/map/waypoints_mover.h"
#include "ui/navigation/screen_player.h"

namespace kelvarra {
namespace {

/// In canvas units; a finger that stays within it is only tapping.
constexpr float kDragSlop = 12;
/// In world units: how finely the slides are tried.
constexpr float kSlideStep = 0.5f;
/// In canvas units: how far a level keeps from what stands over the map, so that a camera that has not quite come to
/// rest does not bring them together.
constexpr float kClearance = 4;

bool IsShown(const SceneObject& object) {
    if (!object.IsActive()) return false;
    const Ref<UiElement> element = object.FindInParents<UiElement>();
    return !element || element->IsVisible();
}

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
    type.Field("keepClear", &MapCamera::keepClear);
    type.Field("furthestSlide", &MapCamera::furthestSlide).AtLeast(0);
    type.Field("furthestRise", &MapCamera::furthestRise).AtLeast(0);
}

void MapCamera::SetPosition(Vec2 position) {
    const Vec2 leeway = extents - camera->VisibleArea().Size() / 2.f;
    camera->Object().SetPosition(glm::min(glm::max(position, center - leeway), center + leeway));
}

void MapCamera::KeepLevelsClear() {
    const Ref<CameraFollow> follow = camera->Find<CameraFollow>();
    if (!follow || !ScreenPlayer::Instance || !ScreenPlayer::Instance->characterContainer || !LevelsMap::Instance ||
        !WaypointsMover::Instance)
        return;
    SceneObject& token = *ScreenPlayer::Instance->characterContainer;
    const std::optional<Vec2> applied = follow->OffsetOf(token);
    if (!applied) return;
    const bool resting = GameManager::GetViewState() == ViewState::Map && !WaypointsMover::Instance->IsMoving();
    const Vec2 slide = resting ? ClearingSlide(token.DrawnPosition() + follow->offset) : Vec2(0);
    if (slide != *applied) follow->AddTarget(token, Vec2(1), 0, slide);
}

Vec2 MapCamera::ClearingSlide(Vec2 rest) {
    std::vector<Bounds> over;
    for (const Ref<SceneObject>& part : keepClear) {
        if (!part || !IsShown(*part)) continue;
        if (const Ref<Widget> widget = part->Find<Widget>()) over.push_back(widget->CanvasBox().Expanded(kClearance));
    }
    if (over.empty()) return Vec2(0);
    // The levels as they would lie on the canvas with the camera at rest, and how a slide moves them.
    const Vec2 atRest = camera->WorldToCanvas(rest);
    const Vec2 perUnit = camera->WorldToCanvas(rest + Vec2(1)) - atRest;
    std::vector<Bounds> levels;
    for (const Ref<MapLevel>& node : LevelsMap::Instance->GetMapLevels()) {
        if (!node->Object().IsActive()) continue;
        const Bounds world = node->Get<Collider>().WorldBounds();
        levels.push_back({camera->WorldToCanvas(world.min) - atRest, camera->WorldToCanvas(world.max) - atRest});
    }
    // The same question as last time has the same answer.
    std::vector<Bounds> asked = over;
    asked.insert(asked.end(), levels.begin(), levels.end());
    if (asked == asked_) return answer_;

    const Bounds screen = Bounds::Around(Vec2(0), Screen::CanvasSize());
    const auto covered = [&](Vec2 slide) {
        const Vec2 shift = -slide * perUnit;
        float area = 0;
        for (const Bounds& level : levels) {
            const Bounds place = Bounds{level.min + shift, level.max + shift}.Intersection(screen);
            for (const Bounds& part : over) {
                const Vec2 size = part.Intersection(place).Size();
                area += size.x * size.y;
            }
        }
        return area;
    };
    // The nearest slide first, sideways before up or down; where none leaves every level clear, the one that covers
    // the least of them.
    std::vector<Vec2> slides;
    for (float x = -furthestSlide; x <= furthestSlide; x += kSlideStep) {
        for (float y = -furthestRise; y <= furthestRise; y += kSlideStep) slides.emplace_back(x, y);
    }
    std::ranges::stable_sort(slides, std::less{}, [](Vec2 slide) { return glm::length(slide * Vec2(1, 2)); });
    Vec2 best(0);
    float least = covered(best);
    for (const Vec2 slide : slides) {
        if (least <= 0) break;
        if (const float area = covered(slide); area < least) {
            least = area;
            best = slide;
        }
    }
    asked_ = std::move(asked);
    answer_ = best;
    return best;
}

void MapCamera::OnUpdate() {
    KeepLevelsClear();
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
