/*
 * Turns a test's gestures into input events fed to the engine, each followed by a frame in which
 * the game can answer. Touch points are converted from canvas to screen units on the way.
 */
#include "support/interface_test.h"

#include <sstream>

#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"

namespace kelvarra {

void InterfaceTest::StartCanvas(const std::string& children) {
    std::string scene = "\n- name: Canvas\n  Canvas: {}\n  children:\n";
    std::istringstream lines(children);
    // Four more spaces put the caller's list under `children:`, while nested lines keep their
    // depth relative to each other.
    for (std::string line; std::getline(lines, line);) scene += "    " + line + '\n';
    StartScene(scene);
    RunFrames(1);
}

void InterfaceTest::Press(Vec2 point, Pointer::Id finger) {
    Input::FeedPointerDown(finger, Canvas::ToScreen(point));
    RunFrames(1);
}

void InterfaceTest::MoveTo(Vec2 point, Pointer::Id finger) {
    Input::FeedPointerMove(finger, Canvas::ToScreen(point));
    RunFrames(1);
}

void InterfaceTest::Lift(Vec2 point, Pointer::Id finger) {
    Input::FeedPointerUp(finger, Canvas::ToScreen(point));
    RunFrames(1);
}

void InterfaceTest::TapAt(Vec2 point) {
    Press(point);
    Lift(point);
}

void InterfaceTest::Tap(std::string_view objectPath) {
    const Interface::Reach reach = Interface::ReachOf(Named(objectPath));
    // A failed assertion leaves only this method; the calling test runs on.
    ASSERT_TRUE(reach.screenPoint) << objectPath << ' ' << reach.obstacle;
    TapAt(Canvas::FromScreen(*reach.screenPoint));
}

void InterfaceTest::Stroke(Key key) {
    // Both events come before the same frame, so no frame runs between them.
    Input::FeedKeyDown(key);
    Input::FeedKeyUp(key);
    RunFrames(1);
}

}  // namespace kelvarra
