/*
 * Drives buttons, toggles and scroll views with simulated taps, drags, keys and wheel turns, and
 * checks which control answers. Each test builds a canvas from YAML, feeds input at canvas points
 * or by key name, and reads the result from recorded clicks, the object tree or a scroll position.
 * Clicks gather in one list on the fixture, in the order they happen, and reading the list empties
 * it. Changes to the tree are mostly followed by a frame before the next input.
 */
#include <gmock/gmock.h>

#include "engine/graphics/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "support/interface_test.h"

namespace kelvarra {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ControlsTest : public InterfaceTest {
protected:
    // Listens only to buttons that exist once the canvas has started; one created later would
    // click unrecorded.
    void StartWithButtons(const std::string& children) {
        StartCanvas(children);
        for (const Ref<Button>& button : World::FindAll<Button>()) {
            button->onClick.Subscribe(button.Get(), [this, button] { clicks_.push_back(button->Name()); });
        }
    }

    /// A list 200 high that can move 800.
    ScrollView& StartList() {
        // The column is 200 + 600 + 200 = 1000 high in a view of 200, which leaves 800 to move. A
        // drag of 80 units is therefore a change of 0.1 in position.
        StartWithButtons(R"(
- name: View
  Rect: {size: 200}
  ScrollView: {}
  children:
    - Column: {}
      children:
        - {name: First, Rect: {size: 200}, Button: {}}
        - {name: Middle, Rect: {size: [200, 600]}}
        - {name: Last, Rect: {size: 200}, Button: {}}
)");
        return The<ScrollView>("View");
    }

    // Empties the list as it returns it, so each expectation covers only the clicks since the last
    // call.
    std::vector<std::string> TakeClicks() { return std::exchange(clicks_, {}); }

private:
    std::vector<std::string> clicks_;
};

// Tiny spans -5 to 5. The tap at x = 30 is 25 past its edge and still counts as Tiny's, while the
// one at 40 is 35 past and falls to Behind. At -20 Tiny is only 15 away, yet Wide wins because the
// point lies inside it. The three taps at x = 300 add just one click between them.
TEST_F(ControlsTest, ATapGoesToTheTopmostControlWithinAThumbsReach) {
    StartWithButtons(R"(
- {name: Behind, Button: {}}
- {name: Wide, at: [-110, 0], Rect: {size: 200}, Button: {}}
- {name: Tiny, Rect: {size: 10}, Button: {}}
- {name: Locked, at: [300, 0], Rect: {size: 100}, Button: {interactable: false}}
- {at: [300, 200], Rect: {size: 100}, Blocker: {}}
- {at: [300, -200], Rect: {size: 100}, Image: {}}
)");
    for (const Vec2 point : {Vec2(30, 0), {-20, 0}, {40, 0}, {300, 0}, {300, 200}, {300, -200}}) TapAt(point);
    EXPECT_THAT(TakeClicks(), ElementsAre("Tiny", "Wide", "Behind", "Behind"));
}

// Go reaches 50 units from the centre, so a lift at 200 is far outside it. Losing focus or being
// inactive for a frame must also cancel the press, even though the lift then lands on the button.
TEST_F(ControlsTest, APressThatIsCalledOffIsNoTap) {
    StartWithButtons("- {name: Go, Rect: {size: 100}, Button: {}}");
    Press({0, 0});
    Lift({200, 0});

    Press({0, 0});
    Input::FeedFocusLost();
    Lift({0, 0});

    Press({0, 0});
    Named("Go").SetActive(false);
    RunFrames(1);
    Named("Go").SetActive(true);
    Lift({0, 0});
    EXPECT_THAT(TakeClicks(), IsEmpty());

    // Two pointers hold the same button at once, and the overlapping presses must give one click,
    // not two.
    Press({0, 0}, 1);
    Press({0, 0}, 2);
    Lift({0, 0}, 2);
    Lift({0, 0}, 1);
    EXPECT_THAT(TakeClicks(), ElementsAre("Go"));

    // The pressed button is gone before the pointer moves and lifts, so the input code must cope
    // with a press whose target no longer exists.
    Press({0, 0});
    Named("Go").Destroy();
    MoveTo({30, 0});
    MoveTo({0, 0});
    Lift({0, 0});
    EXPECT_THAT(TakeClicks(), IsEmpty());
}

// Lower and Upper both want Escape and neither covers the other; the later one in the text gets
// it. Covered lies beneath the Blocker and gets neither key.
TEST_F(ControlsTest, AKeyClicksOnlyTheTopmostUncoveredButton) {
    StartWithButtons(R"(
- {name: Covered, Rect: {size: 100}, Button: {keys: [Escape, Return]}}
- {Blocker: {}}
- {name: Lower, at: [-200, 0], Rect: {size: 100}, Button: {keys: Escape}}
- {name: Upper, at: [200, 0], Rect: {size: 100}, Button: {keys: Escape}}
)");
    Stroke("Escape");
    // A key that clicked a button is used up and no longer reads as pressed. Return found no
    // button it could reach, so it stays readable for other code.
    EXPECT_FALSE(Input::WasPressed("Escape"));
    Stroke("Return");
    EXPECT_TRUE(Input::WasPressed("Return"));
    EXPECT_THAT(TakeClicks(), ElementsAre("Upper"));
}

// Back comes later in the text and would win Escape by order alone; yieldsKeys makes it stand
// aside until Close is inactive.
TEST_F(ControlsTest, AButtonThatYieldsItsKeysHasThemOnlyWhenNoOtherCanBeReached) {
    StartWithButtons(R"(
- {name: Close, at: [-200, 0], Rect: {size: 100}, Button: {keys: Escape}}
- {name: Back, at: [200, 0], Rect: {size: 100}, Button: {keys: Escape, yieldsKeys: true}}
)");
    Stroke("Escape");
    EXPECT_THAT(TakeClicks(), ElementsAre("Close"));
    Named("Close").SetActive(false);
    RunFrames(1);
    Stroke("Escape");
    EXPECT_THAT(TakeClicks(), ElementsAre("Back"));
}

// With Back inactive, Card has no claim on Escape and Home gets it despite yielding. Once Back is
// shown, Card takes the key and runs onKey in place of a click, so nothing is recorded. That
// action hides Back, which hands the next Escape to Home again.
TEST_F(ControlsTest, AButtonCanHaveItsKeysOnlyWhileAnObjectIsShownAndGiveThemWorkOfTheirOwn) {
    StartWithButtons(R"(
- {name: Home, at: [-200, 0], Rect: {size: 100}, Button: {keys: Escape, yieldsKeys: true}}
- name: Card
  at: [200, 0]
  Rect: {size: 100}
  Button: {keys: Escape, keysWhile: ./Back, onKey: ./Back/Object.SetActive(false)}
  children: [{name: Back, active: false}]
)");
    Stroke("Escape");
    EXPECT_THAT(TakeClicks(), ElementsAre("Home"));
    Named("Back").SetActive(true);
    RunFrames(1);
    Stroke("Escape");
    EXPECT_THAT(TakeClicks(), IsEmpty());
    EXPECT_FALSE(Named("Back").IsActiveSelf());
    Stroke("Escape");
    EXPECT_THAT(TakeClicks(), ElementsAre("Home"));
}

TEST_F(ControlsTest, SaysWhereAnObjectCanBeTappedOrWhyNot) {
    StartCanvas(R"(
- {name: Under, Rect: {size: 50}, Button: {}}
- {name: Cover, Rect: {size: 100}, Blocker: {}}
- {name: Open, at: [200, 0], Rect: {size: 50}, Button: {}, children: [{name: Caption}]}
- {name: Locked, at: [-200, 0], Rect: {size: 50}, Button: {interactable: false}}
- {name: Shrunk, at: [0, 200], scale: 0, Rect: {size: 50}, Button: {}}
- {name: Away, at: [900, 0], Rect: {size: 50}, Button: {}}
)");
    Screen::SetSize({2560, 1440});
    RunFrames(1);
    // The screen has two pixels per canvas unit and its centre at (1280, 720), so x = 200 becomes
    // 1280 + 400 = 1680. Caption has no button of its own; its parent Open makes it tappable.
    EXPECT_EQ(Interface::ReachOf(Named("Caption")).screenPoint, Vec2(1680, 720));
    // Each object fails for one reason: Under's 50 units lie wholly beneath Cover's 100, Shrunk
    // has no extent at scale 0, and Away at x = 900 is beyond the canvas edge at 640.
    for (const auto& [name, obstacle] : {std::pair{"Under", "is covered by Canvas/Cover"},
                                         {"Locked", "is not interactable"},
                                         {"Shrunk", "is hidden"},
                                         {"Away", "is out of view"}}) {
        EXPECT_EQ(Interface::ReachOf(Named(name)).obstacle, obstacle);
    }
    EXPECT_THAT(Interface::Tappable(), ElementsAre(Ref(Named("Open"))));
}

TEST_F(ControlsTest, AToggleTellsOfChangesUnlessSetSilently) {
    StartCanvas(R"(
- {use: kit/toggle, onChanged: Lamp/Object.SetActive}
- {name: Lamp, active: false}
)");
    Tap("toggle");
    EXPECT_TRUE(Named("Lamp").IsActive());
    // Lamp staying on shows that no change was reported, while Lit going off shows that the
    // toggle's own look still follows its state.
    The<Toggle>("toggle").SetOnSilently(false);
    EXPECT_TRUE(Named("Lamp").IsActive());
    EXPECT_FALSE(Named("Lit").IsActive());
}

TEST_F(ControlsTest, ADragScrollsInPlaceOfTappingAndCoastsUntilTouched) {
    ScrollView& view = StartList();
    // Position 1 is the top of the list and 0 the bottom.
    EXPECT_EQ(view.position, 1);
    Press({0, 0});
    // Five units of travel still count as a tap.
    Lift({0, 5});
    EXPECT_THAT(TakeClicks(), ElementsAre("First"));

    Press({0, -80});
    // Four moves carry the pointer 80 units up: 80 / 800 = 0.1, so position falls from 1 to 0.9.
    // The distance that turns the press into a drag is not lost.
    for (float y = -60; y <= 0; y += 20) MoveTo({0, y});
    EXPECT_NEAR(view.position, 0.9f, 1e-3f);
    Lift({0, 0});
    RunFrames(2);
    EXPECT_LT(view.position, 0.88f);

    // First still lies under this point, but a tap that catches a coasting list only stops it and
    // must not click.
    TapAt({0, 90});
    const float stoppedAt = view.position;
    RunFor(0.5f);
    EXPECT_EQ(view.position, stoppedAt);
    EXPECT_THAT(TakeClicks(), IsEmpty());
}

TEST_F(ControlsTest, AListSpringsBackFromItsEndsAndObeysTheWheelAndCode) {
    ScrollView& view = StartList();
    int reports = 0;
    view.onScrolled.Subscribe(&view, [&] { ++reports; });
    // With game time stopped, all scrolling below has to run on real time.
    Time::SetScale(0);

    EXPECT_FALSE(Interface::ReachOf(Named("Last")).screenPoint);
    view.position = 0;
    RunFrames(3);
    Tap("Last");
    view.Reveal(Named("Middle"));
    RunFrames(3);
    // Middle is taller than the view, so it is centred: its middle is 500 down the content, the
    // view then starts at 400, and 1 - 400 / 800 = 0.5.
    EXPECT_NEAR(view.position, 0.5f, 1e-3f);
    // Moves made by code are not reported to onScrolled; the wheel turn below is.
    EXPECT_EQ(reports, 0);

    Input::FeedWheel(Canvas::ToScreen({0, 0}), {0, 50});
    RunFor(1);
    EXPECT_NEAR(view.position, 1, 1e-4f);
    EXPECT_GT(reports, 0);

    Press({0, 0});
    // Unresisted, a pull of 300 past the top would give 1 + 300 / 800 = 1.375. The list must give
    // way a little but stay below 1.1.
    MoveTo({0, -300});
    EXPECT_THAT(view.position, ::testing::AllOf(::testing::Gt(1), ::testing::Lt(1.1f)));
    Lift({0, -300});
    RunFor(1.5f);
    // The spring has to land on the end exactly, not merely close to it.
    EXPECT_EQ(view.position, 1);
}

}  // namespace
}  // namespace kelvarra
