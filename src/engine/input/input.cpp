/*
 * Turns raw pointer, wheel and key events into state that the game reads frame by frame. The Feed
 * methods only queue their work; Run clears the last frame's marks, applies the queue in order,
 * then updates the world's held pointers and the overlay. A pointer goes to the overlay or to the
 * world when pressed, and that choice holds until its release.
 */
#include "engine/input/input.h"

#include <algorithm>

namespace kelvarra {

void Input::FeedPointerDown(Pointer::Id id, Vec2 screenPoint) {
    // Move comes first: it makes an unknown pointer and sets its position, which Press passes on.
    Queue([=](Input& input) { input.Press(input.Move(id, screenPoint)); });
}

void Input::FeedPointerMove(Pointer::Id id, Vec2 screenPoint) {
    Queue([=](Input& input) {
        // The mouse can hover, so a move may create it; a finger exists only from its press.
        if (id == Pointer::kMouse || input.FindPointer(id)) input.Move(id, screenPoint);
    });
}

void Input::FeedPointerUp(Pointer::Id id, Vec2 screenPoint) {
    Queue([=](Input& input) {
        if (input.FindPointer(id)) input.Release(input.Move(id, screenPoint));
    });
}

void Input::FeedWheel(Vec2 screenPoint, Vec2 notches) {
    Queue([=](Input& input) {
        if (input.overlay_) input.overlay_->Scroll(screenPoint, notches);
    });
}

void Input::FeedKeyDown(Key key) {
    Queue([=](Input& input) {
        if (IsHeld(key)) return;
        input.heldKeys_.push_back(key);
        input.pressedKeys_.push_back(key);
        input.keyboardInUse_ = true;
    });
}

void Input::FeedKeyUp(Key key) {
    // pressedKeys_ is left alone, so a key tapped within one frame still reads as pressed.
    Queue([=](Input& input) { std::erase(input.heldKeys_, key); });
}

void Input::FeedFocusLost() {
    Queue(&Input::ReleaseEverything);
}

bool Input::WasPointerPressed() {
    return std::ranges::any_of(Pointers(), &Pointer::pressed);
}

bool Input::IsPointerOverInterface() {
    const Input& self = Self();
    const Pointer* latest = nullptr;
    for (const Pointer& pointer : self.pointers_) {
        if (pointer.position == self.lastPosition_) latest = &pointer;
    }
    return latest && !self.IsInWorld(*latest);
}

bool Input::IsHeld(Key key) {
    return std::ranges::count(Self().heldKeys_, key) > 0;
}

bool Input::WasPressed(Key key) {
    return std::ranges::count(Self().pressedKeys_, key) > 0;
}

void Input::DriveAxis(const std::string& name, float value, float raw) {
    AxisState& axis = Self().axes_[name];
    // With several drivers the larger wins: 0.3 and 0.8 leave 0.8. ForgetLastFrame resets the
    // axis, so it must be driven anew for each frame.
    axis = {std::max(axis.value, value), std::max(axis.raw, raw)};
}

Input::AxisState Input::AxisNamed(std::string_view name) const {
    const auto axis = axes_.find(name);
    return axis == axes_.end() ? AxisState() : axis->second;
}

void Input::Run() {
    ForgetLastFrame();
    // The queue is emptied before the loop, so an event that queues another leaves it for the next
    // run and does not disturb this one.
    for (const auto& event : std::exchange(queue_, {})) Faults::Contain(this, [&] { event(*this); });
    // Things also drift under a finger that keeps still.
    for (const Pointer& pointer : pointers_) {
        if (pointer.held && !pointer.onInterface) world_.Move(pointer.id, pointer.position, pointer.position);
    }
    if (overlay_) overlay_->Poll();
}

void Input::ForgetLastFrame() {
    // A lifted finger stays through the frame of its release, so that `released` can be read, and
    // goes at the next.
    std::erase_if(pointers_, [](const Pointer& pointer) { return !pointer.held && pointer.id != Pointer::kMouse; });
    for (Pointer& pointer : pointers_) {
        pointer.delta = Vec2(0);
        pointer.pressed = pointer.released = false;
    }
    pressedKeys_.clear();
    for (auto& [name, axis] : axes_) axis = {};
}

Pointer* Input::FindPointer(Pointer::Id id) {
    const auto found = std::ranges::find(pointers_, id, &Pointer::id);
    return found == pointers_.end() ? nullptr : &*found;
}

Pointer& Input::Move(Pointer::Id id, Vec2 screenPoint) {
    lastPosition_ = screenPoint;
    Pointer* pointer = FindPointer(id);
    if (!pointer) return pointers_.emplace_back(Pointer{.id = id, .position = screenPoint});

    const Vec2 from = std::exchange(pointer->position, screenPoint);
    if (from == screenPoint) return *pointer;
    // Summed, as several moves may come in one frame: from 0 to 3 to 5 leaves 5.
    pointer->delta += screenPoint - from;
    if (pointer->held && pointer->onInterface) {
        overlay_->Drag(*pointer);
    } else if (IsInWorld(*pointer)) {
        world_.Move(id, pointer->held ? from : screenPoint, screenPoint);
    }
    return *pointer;
}

void Input::Press(Pointer& pointer) {
    if (pointer.held) return;
    pointer.held = pointer.pressed = true;
    if (pointer.id != Pointer::kMouse) keyboardInUse_ = false;
    pointer.onInterface = overlay_ && overlay_->Press(pointer);
    if (!pointer.onInterface) world_.Press(pointer.id, pointer.position);
}

void Input::Release(Pointer& pointer) {
    if (!std::exchange(pointer.held, false)) return;
    pointer.released = true;
    if (pointer.onInterface) {
        overlay_->Release(pointer);
    } else {
        world_.Release(pointer.id, pointer.position);
    }
}

// Releases may not arrive once the focus is gone, so nothing may stay held. The mouse is made
// again by its next move.
void Input::ReleaseEverything() {
    heldKeys_.clear();
    pointers_.clear();
    world_.Cancel();
    if (overlay_) overlay_->Cancel();
}

bool Input::IsInWorld(const Pointer& pointer) const {
    // The choice made at the press counts, not the place: a drag begun in the world belongs to it
    // even over a button, through the frame of its release.
    if (pointer.held || pointer.released) return !pointer.onInterface;
    return !overlay_ || !overlay_->Covers(pointer.position);
}

}  // namespace kelvarra
