#pragma once

#include <map>
#include <vector>

#include "engine/input/pointer.h"

namespace kelvarra {

class SceneObject;

/// Delivers the pointer callbacks of components to the objects whose colliders a pointer touches.
class WorldPointers {
public:
    /// Enters everything along the way, so that a quick swipe skips nothing.
    void Move(Pointer::Id id, Vec2 from, Vec2 to);
    void Press(Pointer::Id id, Vec2 screenPoint);
    /// What was pressed hears of the release, and of a tap if the pointer is still on it and did not swipe.
    void Release(Pointer::Id id, Vec2 screenPoint);
    void Cancel();

private:
    using Objects = std::vector<Ref<SceneObject>>;

    struct Contact {
        Objects under;
        Objects pressed;
        Vec2 pressedAt{0};
    };

    static Objects ObjectsAt(Vec2 screenPoint);
    static void Enter(Contact& contact, Vec2 screenPoint);

    std::map<Pointer::Id, Contact> contacts_;
};

}  // namespace kelvarra
