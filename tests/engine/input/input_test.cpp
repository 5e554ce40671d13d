/*
 * Feeds touches, mouse moves and keys into the input system and checks what reaches the on-screen
 * controls, the colliders behind them and the polled state. Most tests press, move and lift at
 * canvas points through the fixture, with a number to tell fingers apart. Some feed raw events
 * instead, where several must fall within one frame. The last goes through the queue of SDL, to
 * cover the step from window to engine coordinates.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/data/schema.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/window.h"
#include "engine/input/window_events.h"
#include "engine/ui/canvas.h"
#include "engine/ui/joystick.h"
#include "engine/ui/touch_button.h"
#include "engine/ui/ui_element.h"
#include "support/interface_test.h"

namespace kelvarra {
namespace {

using ::testing::ElementsAre;

// Writes down each pointer notice as a word with a space after it, so a test can compare the whole
// sequence as one string.
class PointerProbe : public Component {
public:
    std::string heard;

private:
    void OnPointerEnter() override { heard += "enter "; }
    void OnPointerDown() override { heard += "down "; }
    void OnPointerUp() override { heard += "up "; }
    void OnTap() override { heard += "tap "; }
};

KV_REGISTER(PointerProbe, Component);

class InputTest : public InterfaceTest {
protected:
    static constexpr Vec2 kOnButton{570, -290};

    void StartControls() {
        StartCanvas(R"(
- name: Controls
  UiElement: {whenHidden: KeepRunning}
  children: [{use: kit/joystick}, {use: kit/touch_button, axis: Fire, keys: Space}]
)");
    }

    static Vec2 Stick() { return The<Joystick>("joystick").Direction(); }
    // Empties the record as it reads it, so the next check starts afresh.
    static std::string TakeHeard(std::string_view name) { return std::exchange(The<PointerProbe>(name).heard, ""); }
};

TEST_F(InputTest, TwoThumbsWorkTogetherAndTheStickComesToItsOwn) {
    StartControls();
    const Vec2 home = Named("Base").Position();
    Press({-300, 0}, 1);
    // A finger that merely rests does not press the stick yet; the move that follows does.
    EXPECT_FALSE(The<Joystick>("joystick").IsPressed());
    MoveTo({-300, 32}, 1);
    Press(kOnButton, 2);
    // Full tilt is 64 units from where the finger landed, so 32 gives one half.
    EXPECT_EQ(Stick(), Vec2(0, 0.5f));
    EXPECT_EQ(Input::Axis("Fire"), 1);

    MoveTo({500, 0}, 1);
    Lift(kOnButton, 2);
    EXPECT_EQ(Stick(), Vec2(1, 0));
    // The finger is 800 units away, but the knob stops at full tilt: -300 + 64 = -236.
    EXPECT_EQ(Named("Knob").Position(), Vec2(-236, 0));
    EXPECT_EQ(Input::Axis("Fire"), 0);

    Lift({500, 0}, 1);
    EXPECT_EQ(Stick(), Vec2(0));
    EXPECT_EQ(Named("Knob").Position(), home);
}

TEST_F(InputTest, AMirroredStickStillPointsWhereTheThumbGoes) {
    StartControls();
    // The mirror flips the local x axis of the controls. Direction and knob must follow the screen
    // all the same: 300 + 64 = 364.
    Named("Controls").SetLocalScale({-1, 1});
    Press({300, 0});
    MoveTo({400, 0});
    EXPECT_EQ(Stick(), Vec2(1, 0));
    EXPECT_EQ(Named("Knob").Position(), Vec2(364, 0));
}

TEST_F(InputTest, KeysDriveTheControlsAndBringUpTheirHints) {
    StartControls();
    The<TouchButton>("touch_button").AddKey("H");
    EXPECT_FALSE(Named("Key").IsActive());
    for (const char* key : {"W", "Left", "H"}) Input::FeedKeyDown(key);
    RunFrames(2);
    EXPECT_EQ(Stick(), Normalized({-1, 1}));
    EXPECT_EQ(Input::Axis("Fire"), 1);
    // After two frames the key is still held, but its press belonged to the first.
    EXPECT_TRUE(Input::IsHeld("H") && !Input::WasPressed("H"));
    EXPECT_TRUE(Named("Key").IsActive());
    TapAt({300, 300});
    EXPECT_FALSE(Named("Key").IsActive());
    EXPECT_THROW(Key("Nonsense"), std::invalid_argument);
}

TEST_F(InputTest, PressesShorterThanAFrameAreEachSeen) {
    StartControls();
    std::vector<float> readings;
    for (int frame = 0; frame < 4; ++frame) {
        if (frame < 2) {
            // Press and release both arrive before the frame runs, so comparing the held state
            // once per frame would miss them.
            Input::FeedPointerDown(0, Canvas::ToScreen(kOnButton));
            Input::FeedPointerUp(0, Canvas::ToScreen(kOnButton));
        }
        RunFrames(1);
        readings.push_back(Input::Axis("Fire"));
        EXPECT_EQ(Input::RawAxis("Fire"), frame < 2);
        EXPECT_EQ(Input::WasPointerPressed(), frame < 2);
    }
    // The raw axis reports each tap in its own frame. The button must show a release between two
    // presses, so the second one appears a frame late.
    EXPECT_THAT(readings, ElementsAre(1, 0, 1, 0));
}

TEST_F(InputTest, ControlsAreLetGoWhenFocusIsLostOrTheyAreHidden) {
    for (const bool byFocus : {true, false}) {
        StartControls();
        Press({-300, 0}, 1);
        MoveTo({-200, 0}, 1);
        Press(kOnButton, 2);
        Input::FeedKeyDown("Space");
        RunFrames(3);
        // Either way the finger and the key stay down, since no release is fed for them.
        byFocus ? Input::FeedFocusLost() : The<UiElement>("Controls").Hide();
        RunFrames(1);
        The<UiElement>("Controls").Show();
        // The finger that held the stick moves on after the loss and must not take hold of it
        // again.
        MoveTo({-100, 0}, 1);
        EXPECT_EQ(Stick(), Vec2(0));
        EXPECT_EQ(Input::Axis("Fire"), 0);
        Stop();
    }
}

TEST_F(InputTest, CollidersHearThePointersThatTheInterfaceLeaves) {
    StartScene(R"(
- {Camera: {}}
- {name: Near, CircleCollider: {radius: 1}, PointerProbe: {}}
- {name: Far, at: [10, 0], CircleCollider: {radius: 1}, PointerProbe: {}}
- {Canvas: {}, children: [{name: Panel, active: false, Blocker: {}}]}
)");
    TapAt({0, 0});
    EXPECT_EQ(TakeHeard("Near"), "enter down up tap ");
    EXPECT_FALSE(Input::IsPointerOverInterface());

    Press({0, 0});
    Lift(Camera::Main()->WorldToCanvas({20, 0}));
    // The release still goes to the object that took the press, but a tap needs the pointer to end
    // there. The far circle lies between the two points and hears an enter, without a press.
    EXPECT_EQ(TakeHeard("Near"), "enter down up ");
    EXPECT_EQ(TakeHeard("Far"), "enter ");

    MoveTo({300, 0}, Pointer::kMouse);
    MoveTo({0, 0}, Pointer::kMouse);
    EXPECT_EQ(TakeHeard("Near"), "enter ");

    // The panel has a blocker, so once active it keeps the tap from the collider behind it.
    Named("Panel").SetActive(true);
    RunFrames(1);
    TapAt({0, 0});
    EXPECT_EQ(TakeHeard("Near"), "");
    EXPECT_TRUE(Input::IsPointerOverInterface());
}

TEST_F(InputTest, TheWindowsEventsArriveWithYUp) {
    const Window window({.size = {320, 200}, .offscreen = true});
    StartScene("[]");
    // Takes out whatever opening the window has queued, so that the next call meets the three
    // events pushed below.
    PumpWindowEvents(window);
    SDL_Event events[] = {
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 30, .y = 50}},
        {.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.scancode = SDL_SCANCODE_ESCAPE}}},
        {.type = SDL_QUIT}};
    for (SDL_Event& event : events) SDL_PushEvent(&event);
    // The quit event makes the result false, yet the click and the key before it must still be
    // delivered.
    EXPECT_FALSE(PumpWindowEvents(window));
    RunFrames(1);
    EXPECT_TRUE(Input::WasPointerPressed() && Input::WasPressed("Escape"));
    // SDL counts y from the top: in a window 200 high, 50 down is 150 up.
    EXPECT_EQ(Input::PointerPosition(), Vec2(30, 150));
}

}  // namespace
}  // namespace kelvarra
