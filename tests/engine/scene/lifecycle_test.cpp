/*
 * Records what objects, events and routines do as they start, change and end, then compares the
 * whole record with the expected order. Scene tests read the probe's journal, a list shared by all
 * probes; routine tests add words to a string of their own. Reactions set on a probe run inside
 * its callbacks, which lets objects be destroyed, moved or switched off in the middle of an
 * update. Destruction has two stages that many expectations rest on: an object falls silent at
 * once and is freed at the end of the frame.
 */
#include <gmock/gmock.h>

#include "engine/data/resources.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "support/engine_test.h"
#include "support/probe.h"

namespace kelvarra {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using LifecycleTest = EngineTest;

TEST_F(LifecycleTest, ASceneWakesIsEnabledIsAnnouncedAndThenStarts) {
    Write("test/scene", "objects: [{name: A, Probe: }, {name: B, Probe: }, {name: Off, active: false, Probe: }]");
    Start();
    Referable listener;
    Scenes::OnLoaded.Subscribe(&listener, [] { Probe::journal.push_back("loaded"); });
    LoadScene("test/scene");
    // Each phase finishes for both objects before the next begins, so a start may rely on
    // everything having woken. The inactive object appears nowhere.
    EXPECT_THAT(Probe::journal, ElementsAre("A:wake", "B:wake", "A:enable", "B:enable", "loaded", "A:start", "B:start",
                                            "A:update", "B:update"));
}

TEST_F(LifecycleTest, ATemplateNeverWakesAndItsCopyHasWhenItIsReturned) {
    // The probe refers to a child and to the very template it is part of, so loading must cope
    // with the circle.
    Write("test/thing", "{Probe: {other: Part, object: test/thing}, children: [{name: Part, Probe: {number: 7}}]}");
    StartScene("[]");
    SceneObject& original = Resources::Template("test/thing");
    RunFrames(2);
    EXPECT_THAT(Probe::journal, IsEmpty());

    SceneObject& copy = original.Instantiate(Vec2(3, 4));
    EXPECT_THAT(Probe::journal, ElementsAre("thing:wake", "Part:wake", "thing:enable", "Part:enable"));
    // The reference must lead to the copy's own child, not to the one in the template.
    EXPECT_EQ(copy.Get<Probe>().other->Object().Parent(), &copy);
    EXPECT_EQ(copy.Get<Probe>().other->number, 7);
    EXPECT_EQ(copy.Position(), Vec2(3, 4));
}

TEST_F(LifecycleTest, DestructionSilencesAtOnceAndFreesAtTheEndOfTheFrame) {
    StartScene("[{name: A, Probe: }, {name: B, Probe: }]");
    const Ref<Probe> victim = The<Probe>("B");
    The<Probe>("A").reactions["update"] = [&] {
        victim->Object().Destroy();
        // The reference still holds here, since the object is not freed until the frame ends.
        EXPECT_TRUE(victim);
    };
    Probe::journal.clear();
    RunFrames(1);
    EXPECT_THAT(Probe::journal, ElementsAre("A:update", "B:disable", "B:destroy"));
    EXPECT_FALSE(victim);

    RunFrames(1);
    // The reaction runs again in the next frame, now with an empty reference. That becomes a fault
    // naming the user, and the game goes on.
    EXPECT_THAT(Faults::Take(), ElementsAre(HasSubstr("A/Probe: used an empty or destroyed reference to Probe")));
}

TEST_F(LifecycleTest, AChildLetGoByADyingParentSurvivesUndisturbed) {
    StartScene("[{name: Jaws, at: [5, 0], scale: 2, Probe: , children: [{name: Prey, at: [1, 0], Probe: }]}]");
    The<Probe>("Jaws").reactions["disable"] = [] { Named("Prey").SetParent(nullptr); };
    Named("Jaws").Destroy();
    RunFrames(2);
    EXPECT_EQ(Probe::Count("Prey:disable"), 0);
    EXPECT_TRUE(The<Probe>("Prey").IsRunning());
    // Leaving the parent keeps the place in the world, 5 + 2 * 1 = 7, and the scale of 2.
    EXPECT_EQ(Named("Prey").Position(), Vec2(7, 0));
    EXPECT_EQ(Named("Prey").LocalScale(), Vec2(2));
}

TEST_F(LifecycleTest, RemovingAComponentLeavesItsObject) {
    StartScene("[{name: A, Probe: }]");
    The<Probe>("A").Remove();
    RunFrames(1);
    EXPECT_EQ(Probe::Count("A:destroy"), 1);
    EXPECT_TRUE(Named("A").Components().empty());
}

TEST_F(LifecycleTest, OnlyKeptObjectsOutliveTheSceneAndNothingTheGame) {
    Write("test/next", "{name: Next, objects: []}");
    Write("test/thing", "Probe:");
    StartScene("[{name: Kept, Probe: }, {name: Local, Probe: }]");
    Named("Kept").KeepAcrossScenes();
    Scenes::Load({"test/next"}, 0.5f);
    RunFor(0.4f);
    // The change is due after 0.5 seconds, so at 0.4 both objects still exist.
    EXPECT_EQ(World::ObjectCount(), 2u);

    Scenes::Load({"test/next"});
    // The object asked for belongs to a parent that goes with the old scene, so it must not turn
    // up in the new one: just the kept object is counted.
    Scenes::InstantiateAsync({"test/thing"}, Named("Local"));
    RunFrames(1);
    EXPECT_EQ(Scenes::CurrentName(), "Next");
    EXPECT_EQ(World::ObjectCount(), 1u);

    // A new start clears the kept object too, and the journal with it.
    Start();
    EXPECT_EQ(World::ObjectCount(), 0u);
    EXPECT_THAT(Probe::journal, IsEmpty());
}

TEST_F(LifecycleTest, EventHandlersMayChangeTheListAndDestroyWhileItIsRaised) {
    StartScene("[{name: A, Probe: }, {name: B, Probe: }, {name: C, Probe: }]");
    Probe& a = The<Probe>("A");
    Probe& b = The<Probe>("B");
    Probe& c = The<Probe>("C");
    Event<int> event;
    std::string heard;
    event.Subscribe(&a, [&](int round) {
        heard += 'a';
        if (round > 1) return;
        // The handler removed here has not had its turn yet and must be skipped. The one added
        // below waits for the next round.
        event.Unsubscribe(&b);
        event.Subscribe(&a, [&] { heard += '+'; });
        a.Object().Destroy();
    });
    event.Subscribe(&b, [&] { heard += 'b'; });
    event.SubscribeWhileEnabled(&c, [&] { heard += 'c'; });

    event.Raise(1);
    event.Raise(2);
    // Round one gives ac. In round two the destroyed owner is still heard, as no frame has ended
    // since, and the added handler comes last.
    EXPECT_EQ(heard, "acac+");

    RunFrames(1);
    c.Object().SetActive(false);
    c.Object().SetActive(true);
    // Freeing the first owner dropped its handlers, and the third one's ended when it was switched
    // off. Switching it on again does not bring that back.
    EXPECT_FALSE(event.HasSubscribers());
}

class RoutineTest : public EngineTest {
protected:
    void SetUp() override { StartScene("[{name: Host, Probe: }]"); }

    Probe& Host() { return The<Probe>("Host"); }

    // The guard writes its word however the routine ends, by finishing, by being stopped or by an
    // error, so the record shows that the cleanup ran.
    Routine Guarded(Wait wait, std::function<void()> midway = [] {}) {
        const ScopeGuard undo([this] { steps += "undo "; });
        steps += "begin ";
        co_await wait;
        midway();
        steps += "middle ";
        co_await wait;
        steps += "end ";
    }

    Routine Outer(std::function<void()> midway) {
        // The word below is reached only if the inner routine ran to its end.
        co_await Guarded(Wait(1), midway);
        steps += "outer ";
    }

    Routine Follow(RoutineHandle other) {
        co_await other;
        steps += "followed ";
    }

    std::string steps;
};

TEST_F(RoutineTest, RunsAtOnceAndWaitsOnItsOwnClock) {
    Time::SetScale(0);
    // Both waits use the real clock and go on while the game's time stands still: 0.5 + 0.5
    // seconds make 60 frames, so 59 are one too few. The delayed call keeps game time and has to
    // wait for the scale to return.
    Host().StartRoutine(Follow(Host().StartRoutine(Guarded(Wait(0.5f, Clock::Real)))));
    Host().After(0.1f, [&] { steps += "late "; });
    EXPECT_EQ(steps, "begin ");
    RunFrames(59);
    EXPECT_EQ(steps, "begin middle ");
    RunFrames(1);
    EXPECT_EQ(steps, "begin middle end undo followed ");
    Time::SetScale(1);
    RunFor(0.1f);
    EXPECT_THAT(steps, HasSubstr("late"));
}

TEST_F(RoutineTest, OneThatDeactivatesItsHostGoesOnToItsNextWaitAndIsUndone) {
    Host().StartRoutine(Outer([&] {
        // The routine is running while it switches off its own host, so it cannot be taken down on
        // the spot. It gets as far as its next wait and is undone there; switching the host on
        // again does not save it.
        Host().Object().SetActive(false);
        Host().Object().SetActive(true);
    }));
    RunFor(3);
    EXPECT_EQ(steps, "begin middle undo ");
}

TEST_F(RoutineTest, StopsWithItsObjectButNotWithItsComponent) {
    Host().StartRoutine(Outer([] {}));
    // Disabling the component leaves the routine alive, as the middle step at one second shows.
    // Switching off the object ends it.
    Host().SetEnabled(false);
    RunFor(1.5f);
    Host().Object().SetActive(false);
    // On an inactive object a routine does not even begin, so no second begin is recorded.
    Host().StartRoutine(Outer([] {}));
    EXPECT_EQ(steps, "begin middle undo ");
}

TEST_F(RoutineTest, AnErrorUnwindsTheCallersAndIsReported) {
    Host().StartRoutine(Outer([] { throw std::runtime_error("sunk"); }));
    RunFor(3);
    // The error leaves through the inner routine, whose guard runs, and then through the outer
    // one, which therefore adds nothing. It is reported once, under the host's name.
    EXPECT_EQ(steps, "begin undo ");
    EXPECT_THAT(Faults::Take(), ElementsAre("Host/Probe: sunk"));
}

}  // namespace
}  // namespace kelvarra
