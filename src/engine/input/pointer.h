#pragma once

#include <cstdint>

#include "engine/math/geometry.h"
#include "engine/scene/ref.h"

namespace kelvarra {

/// A finger on the screen, or the mouse. Positions are pixels from the bottom left of the screen.
struct Pointer {
    using Id = int64_t;
    /// The only pointer that moves without being held.
    static constexpr Id kMouse = -1;

    Id id = kMouse;
    Vec2 position{0};
    /// How far it has moved in this frame.
    Vec2 delta{0};
    bool held = false;
    /// It went down, or came up, in this frame; a quick tap does both.
    bool pressed = false;
    bool released = false;
    /// It last went down on the interface, which keeps it from the world until it is lifted.
    bool onInterface = false;
};

/// What lies over the world and has the first claim on pointers: the interface.
class InputOverlay {
public:
    virtual bool Covers(Vec2 screenPoint) const = 0;
    /// Returns whether it takes the pointer.
    virtual bool Press(const Pointer& pointer) = 0;
    virtual void Drag(const Pointer& pointer) = 0;
    virtual void Release(const Pointer& pointer) = 0;
    virtual void Scroll(Vec2 screenPoint, Vec2 notches) = 0;
    /// Lets go of every pointer without acting on it.
    virtual void Cancel() = 0;
    /// Once a frame, after its events.
    virtual void Poll() = 0;

protected:
    ~InputOverlay() = default;
};

}  // namespace kelvarra
