/*
 * Runs each widget in a tiny scene written inline and checks its timing, its limits and what it
 * remembers. Two clocks matter here: the calendar, which stands still until a test changes now,
 * and game time, which moves with RunFor and stops at a time scale of 0. Starting the same scene
 * again within a test stands for a restart of the game, with the stored preferences kept.
 */
#include "core/settings/game_settings.h"
#include "core/util/date_time_text.h"
#include "engine/animation/timeline.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/popup.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_element.h"
#include "support/game_test.h"
#include "ui/widgets/confirm_ui.h"
#include "ui/widgets/introduction_tutorial.h"
#include "ui/widgets/reward_timer.h"
#include "ui/widgets/scale_gui.h"
#include "ui/widgets/scroll_tabs.h"
#include "ui/widgets/timed_events.h"
#include "ui/widgets/tutorial.h"

namespace kelvarra {
namespace {

using namespace std::chrono_literals;

class WidgetsTest : public GameTest {
protected:
    // The calendar reads now through this at every call, so adding to now moves the date at once,
    // even in a scene that is already running.
    WidgetsTest() {
        options.calendar = [this] { return now; };
    }

    DateTime now = std::chrono::sys_days(2030y / 6 / 3);
};

TEST_F(WidgetsTest, ARewardTimerFollowsTheCalendarAcrossRestartsAndPauses) {
    const std::string scene = "[{name: Timer, RewardTimer: {prefKey: GIFT, minutesUntilReward: 10, runOnStart: true}}]";
    StartScene(scene);
    // Of the 600 seconds 570 are left, which is 9m 30s; the short form drops the seconds.
    now += 30s;
    EXPECT_EQ(The<RewardTimer>("Timer").GetTimeLeftShortFormatted(), "9m");
    EXPECT_EQ(The<RewardTimer>("Timer").GetTimeLeftLongFormatted(), "0h 9m 30s");

    // 30 and 511 seconds make 541, so 59 are left, and the restarted scene must go on from the
    // stored start, not begin again.
    now += 511s;
    StartScene(scene);
    RewardTimer& timer = The<RewardTimer>("Timer");
    int completions = 0;
    timer.onTimeCompleted.Subscribe(&timer, [&] { ++completions; });
    // With game time stopped and the calendar unmoved the timer must stay at 59s; the calendar
    // alone completes it below.
    Time::SetScale(0);
    RunFor(2);
    EXPECT_EQ(timer.GetTimeLeftShortFormatted(), "59s");
    EXPECT_EQ(completions, 0);
    now += 60s;
    // Several frames run after the time is up, and the event must still be raised just once.
    RunFor(3);
    EXPECT_EQ(completions, 1);

    timer.ResetTimer();
    EXPECT_FALSE(timer.IsTimeCompleted());
    EXPECT_TRUE(timer.timerIsRunning);

    Prefs().SetText("GIFT", "3/6/2030 noonish");
    // Were the leading date accepted, the 10 minutes would be long over by now; the full wait
    // shows that the whole text was refused.
    now += 5h;
    StartScene(scene);
    EXPECT_EQ(The<RewardTimer>("Timer").TimeLeft(), 10min) << "unreadable text is a first use";

    // Taken as it stands, this claim would mean a wait of 48 hours and 10 minutes.
    Prefs().SetText("GIFT", DateTimeText::Write(now + 48h));
    StartScene(scene);
    EXPECT_EQ(The<RewardTimer>("Timer").TimeLeft(), 10min) << "a claim later than now waits from now";
    EXPECT_EQ(DateTimeText::Read(Prefs().GetText("GIFT")), now) << "and is stored so";
}

TEST_F(WidgetsTest, TimedEventsCallAnActionOnceItsTimeHasPassedInGameTime) {
    StartScene(R"([{name: Events, TimedEvents: {timedActions: [{time: 1, action: Lamp/Object.SetActive(false)}]}},
                   {name: Lamp}])");
    TimedEvents& events = The<TimedEvents>("Events");
    // There is one action, at index 0, so -1 and 1 lie just outside the list on either side and
    // must be ignored.
    events.StartAction(-1);
    events.StartAction(1);
    events.StartAction(0);
    Time::SetScale(0);
    RunFor(2);
    EXPECT_TRUE(Named("Lamp").IsActive()) << "a paused game holds it back";
    Time::SetScale(1);
    // 0.8 seconds fall short of the action's time of 1, and the next 0.4 take it to 1.2. The 2
    // paused seconds do not count.
    RunFor(0.8f);
    EXPECT_TRUE(Named("Lamp").IsActive());
    RunFor(0.4f);
    EXPECT_FALSE(Named("Lamp").IsActive());
}

TEST_F(WidgetsTest, AConfirmationRunsItsActionOnceAndNeverAfterACancel) {
    StartScene("[use: interface/confirmation]");
    ConfirmUI& popup = *ConfirmUI::Instance;
    int purchases = 0;
    const auto ask = [&] { popup.ShowConfirmation([&] { ++purchases; }, "Pip", 500, {}, {}, true); };
    ask();
    EXPECT_TRUE(popup.element->IsVisible());
    popup.OnOutsideClick();
    // The outside click has dropped the action, so a late confirm finds nothing to run.
    popup.OnConfirmClick();
    EXPECT_EQ(purchases, 0);

    ask();
    popup.OnConfirmClick();
    // A double click must not buy twice: the first confirm uses the action up.
    popup.OnConfirmClick();
    EXPECT_EQ(purchases, 1);
    EXPECT_FALSE(popup.element->IsVisible());
}

TEST_F(WidgetsTest, AnIntroductionStaysOnItsFirstStepEndsAfterItsLastAndShowsOnce) {
    const std::string scene = R"(
- {name: Hint, active: false}
- name: Intro
  IntroductionTutorial: {tutorialKey: SEEN, indexActions: [Hint/Object.SetActive(true), Hint/Object.SetActive(false)]}
)";
    StartScene(scene);
    auto& intro = The<IntroductionTutorial>("Intro");
    // Neither a step asked for before the start nor a step back from the first one may move the
    // tutorial off its first action, which shows the hint.
    intro.PlayNext();
    intro.StartTutorial();
    intro.PlayPrevious();
    EXPECT_TRUE(Named("Hint").IsActive());
    intro.PlayNext();
    // The second action has hidden the hint, but the tutorial completes only when it is taken past
    // this last step.
    EXPECT_FALSE(Named("Hint").IsActive() || intro.IsCompleted());
    intro.PlayNext();

    // SEEN is stored by now, so starting the tutorial again closes it without running its first
    // action.
    StartScene(scene);
    The<IntroductionTutorial>("Intro").StartTutorial();
    EXPECT_FALSE(Named("Intro").IsActive() || Named("Hint").IsActive());
}

TEST_F(WidgetsTest, ATutorialsTimelineWaitsUntilItIsToldToGoOn) {
    // Stop is active from second 1 to second 2 of the timeline, and its PauseTimeline halts the
    // director as it appears.
    StartScene(R"(
- name: Cutscene
  Timeline: {seconds: 5, active: {Stop: [1, 2]}}
  Tutorial: {playableDirector: .}
  children: [{name: Stop, active: false, PauseTimeline: {playableDirector: .., tutorial: ..}}]
)");
    RunFor(3);
    // Three seconds have run, yet the timeline is held at 1. After Continue it gets through the
    // rest of Stop without pausing again, so 2 more seconds bring it to 3.
    EXPECT_NEAR(The<Timeline>("Cutscene").CurrentTime(), 1, 0.05);
    The<Tutorial>("Cutscene").Continue();
    RunFor(2);
    EXPECT_NEAR(The<Timeline>("Cutscene").CurrentTime(), 3, 0.1);
}

TEST_F(WidgetsTest, TabsAndTheirScrollViewFollowEachOther) {
    StartScene(R"(
- name: Strip
  Canvas:
  ScrollTabs: {scrollRect: View, tabs: [A, B, C, D, E]}
  children:
    - {name: View, ScrollView: {horizontal: true}, children: [{Rect: {size: [4000, 100]}}]}
    - Label:
      ScrollTab: {labelText: ., scrollTabs: .., unselectedColor: black}
      each: [{name: A}, {name: B}, {name: C}, {name: D}, {name: E}]
)");
    auto& strip = The<ScrollTabs>("Strip");
    // Five tabs spread over positions 0 to 1 in steps of 0.25, so tab 2 sits at 0.5. The call for
    // tab 5, one past the end, must leave that unchanged.
    strip.SetTab(2, true);
    strip.SetTab(5, true);
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(strip.scrollRect->position, 0.5f);
    EXPECT_EQ(The<Label>("C").color, Color::White());
    EXPECT_EQ(The<Label>("A").color, Color::Black());

    // Positions beyond either end are held to the last or first tab. Between tabs the nearest
    // wins, and a tie goes to the even index: 0.625 * 4 = 2.5 gives 2, and 0.375 * 4 = 1.5 gives 2
    // as well.
    for (const auto& [position, tab] : {std::pair{1.2f, 4}, {0.625f, 2}, {-0.2f, 0}, {0.375f, 2}}) {
        strip.scrollRect->onScrolled.Raise(position);
        EXPECT_EQ(strip.selectedTabIndex, tab) << position;
    }

    // With a single tab there is no span to divide by, and the position must come out as a plain
    // 0.
    strip.tabs.resize(1);
    strip.SetTab(0, false);
    EXPECT_EQ(strip.scrollRect->position, 0);
}

TEST_F(WidgetsTest, WhatPopsInReachesItsOwnScaleWhetherItWasPlacedActiveOrNot) {
    StartScene("[{scale: 2, ScaleGUI: {}, each: [{name: Awake}, {name: Asleep, active: false}]}]");
    for (const char* name : {"Awake", "Asleep"}) {
        SCOPED_TRACE(name);
        // Both begin hidden, even the one that the scene places active.
        EXPECT_FALSE(Named(name).IsActive());
        The<ScaleGUI>(name).ScaleIn();
        RunFor(1);
        EXPECT_TRUE(Named(name).IsActive());
        // The scale to reach is the 2 set in the scene, not a fixed 1.
        EXPECT_EQ(Named(name).LocalScale(), Vec2(2));
    }
}

TEST_F(WidgetsTest, AnUnlockNoticeTranslatesTheTermsItIsHandedAndLeavesPlainTextAlone) {
    StartScene("[]");
    Popup::Enqueue("CharacterNotification", {"friends.tutorial.title", "Shellrock, 3 of 3", {}, 3});
    RunFor(0.2f);
    const auto notices = World::FindAll<Popup>();
    // An assertion rather than an expectation, as front() below needs an element.
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices.front()->title->Text(), "A friend at your side");
    EXPECT_EQ(notices.front()->message->Text(), "Shellrock, 3 of 3");
}

TEST_F(WidgetsTest, OnlyWebLinksOpenFromALabel) {
    StartCanvas("- {name: Text, Label: {}, OpenHyperlinks: {label: .}}");
    for (const std::string address : {"file:///etc/passwd", "https://kelvarra.example/privacy"}) {
        The<Label>("Text").SetText("<link=" + address + ">Privacy</link>");
        TapAt({0, 0});
    }
    // ElementsAre demands exactly this one entry, so opening the file address as well would fail
    // the test.
    EXPECT_THAT(OpenedLinks().opened, testing::ElementsAre("https://kelvarra.example/privacy"));
}

}  // namespace
}  // namespace kelvarra
