#pragma once

#include "engine/input/input.h"
#include "support/engine_test.h"

namespace kelvarra {

/// An engine test with a player's hands. Points are in canvas units, and each action runs the frames that it takes.
class InterfaceTest : public EngineTest {
protected:
    /// Starts a scene of one canvas with these children, a YAML list.
    void StartCanvas(const std::string& children);

    void Press(Vec2 point, Pointer::Id finger = 0);
    void MoveTo(Vec2 point, Pointer::Id finger = 0);
    void Lift(Vec2 point, Pointer::Id finger = 0);
    void TapAt(Vec2 point);
    /// Fails the test if a player could not tap the object.
    void Tap(std::string_view objectPath);
    void Stroke(Key key);
};

}  // namespace kelvarra
