/*
 * Keeps two lists for each pointer, the objects under it and those it pressed, and turns changes
 * in them into component callbacks. Moves and presses refresh the first through `Enter`; a press
 * copies it into the second, which `Release` and `Cancel` empty as they tell its objects.
 */
#include "engine/input/world_pointers.h"

#include <algorithm>

#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/physics/physics.h"

namespace kelvarra {
namespace {

// In canvas units.
constexpr float kSweepStep = 12;
constexpr float kTapSlop = 24;

float CanvasDistance(Vec2 from, Vec2 to) {
    return glm::distance(from, to) / Screen::PixelsPerCanvasUnit();
}

bool Lists(const std::vector<Ref<SceneObject>>& objects, const Ref<SceneObject>& object) {
    return std::find(objects.begin(), objects.end(), object) != objects.end();
}

void Tell(const Ref<SceneObject>& object, void (Component::*callback)()) {
    if (object) object->Notify(callback);
}

}  // namespace

WorldPointers::Objects WorldPointers::ObjectsAt(Vec2 screenPoint) {
    Objects objects;
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return objects;
    for (const Ref<Collider>& collider : Physics::OverlapPoint(camera->ScreenToWorld(screenPoint))) {
        // An object with several colliders here is listed once, and so hears each callback once.
        if (!Lists(objects, collider->Object())) objects.emplace_back(collider->Object());
    }
    return objects;
}

void WorldPointers::Enter(Contact& contact, Vec2 screenPoint) {
    const Objects before = std::exchange(contact.under, ObjectsAt(screenPoint));
    for (const Ref<SceneObject>& object : contact.under) {
        if (!Lists(before, object)) Tell(object, &Component::OnPointerEnter);
    }
}

void WorldPointers::Move(Pointer::Id id, Vec2 from, Vec2 to) {
    // Each step is shorter than `kSweepStep`: 30 canvas units make 3 steps of 10. No movement
    // still makes one, which finds objects that came under a resting pointer.
    const float steps = std::floor(CanvasDistance(from, to) / kSweepStep) + 1;
    for (float step = 1; step <= steps; ++step) Enter(contacts_[id], glm::mix(from, to, step / steps));
}

void WorldPointers::Press(Pointer::Id id, Vec2 screenPoint) {
    Contact& contact = contacts_[id];
    Enter(contact, screenPoint);
    contact.pressed = contact.under;
    contact.pressedAt = screenPoint;
    for (const Ref<SceneObject>& object : contact.pressed) Tell(object, &Component::OnPointerDown);
}

void WorldPointers::Release(Pointer::Id id, Vec2 screenPoint) {
    Contact& contact = contacts_[id];
    // Only the two end points count, not the path between them.
    const bool tapped = CanvasDistance(contact.pressedAt, screenPoint) <= kTapSlop;
    for (const Ref<SceneObject>& object : std::exchange(contact.pressed, {})) {
        Tell(object, &Component::OnPointerUp);
        // `under` dates from the last move or press; nothing is looked up again here.
        if (tapped && Lists(contact.under, object)) Tell(object, &Component::OnTap);
    }
    // The mouse goes on hovering after a release. Forgetting what is under it would announce the
    // same objects again at the next move.
    if (id != Pointer::kMouse) contacts_.erase(id);
}

void WorldPointers::Cancel() {
    for (const auto& [id, contact] : std::exchange(contacts_, {})) {
        for (const Ref<SceneObject>& object : contact.pressed) Tell(object, &Component::OnPointerUp);
    }
}

}  // namespace kelvarra
