/*
 * Checks the three ways of animating an object from data: Animator with its states, Timeline with
 * its fixed schedule, and TweenPlayer. StartClam builds a clam that carries the component under
 * test and a CueLog, whose fields serve as targets for tracks and whose Note records the events
 * that were sent. Advance moves an animator by hand where exact values matter, while RunFor and
 * RunFrames let the engine drive it. Many expected values depend on the resting values of the
 * scene, such as the lid at (1, 2) and a level of 2.
 */
#include "engine/animation/animator.h"

#include "engine/animation/timeline.h"
#include "engine/animation/tween_player.h"
#include "engine/data/resources.h"
#include "engine/data/schema.h"
#include "engine/graphics/sprite_mesh.h"
#include "support/engine_test.h"

namespace kelvarra {
namespace {

// Gives animations something to write to and something to call. Describe is what makes the two
// fields and the operation reachable by name from the YAML, so a new member needs an entry there
// before a track or an event can use it.
class CueLog : public Component {
public:
    std::string heard;
    // Not 0 or 1, so that adding, multiplying and replacing give different results.
    float level = 2;
    Color color;

    // Appends without a separator, so the tests can read both the order and the number of events
    // from one string.
    void Note(const std::string& word) { heard += word; }

    static void Describe(Schema<CueLog>& type) {
        type.Field("level", &CueLog::level);
        type.Field("color", &CueLog::color);
        type.Operation("Note", &CueLog::Note);
    }
};
KV_REGISTER(CueLog, Component);

class AnimationTest : public EngineTest {
protected:
    /// A clam with a lid, and `component` on it.
    void StartClam(const std::string& component) {
        // The component text is pasted into a flow mapping, so it must be one or more complete
        // entries with balanced brackets.
        StartScene("[{name: Pearl}, {name: Clam, CueLog: {}, children: [{name: Lid, at: [1, 2]}], " + component + "}]");
    }
    void StartController(const std::string& fields) { StartClam("Animator: {controller: {" + fields + "}}"); }

    static Animator& Clam() { return The<Animator>("Clam"); }
    static CueLog& Log() { return The<CueLog>("Clam"); }
    static SceneObject& Lid() { return Named("Lid"); }
};

TEST_F(AnimationTest, AStatePlaysItsTracksAndEventsAndGivesThemBack) {
    // The fin.rotation track has no channel to move here, and optional is what keeps that from
    // being an error.
    StartController(R"(triggers: Open, ease: Linear, states: {shut: {}, open: {
        when: Open, seconds: 1, next: shut, events: {0: CueLog.Note(a), 1: CueLog.Note(z)},
        tracks: {Lid/position +=: [0, [4, 8]], Lid/rotation: {0: 0, 1 InQuad: 40}, Lid/active: {0: true, 0.4: false},
                 CueLog.level *=: 3, color: [white, black], fin.rotation: {optional: true, 0: 1}}}})");
    Clam().SetTrigger("Open");
    Clam().Advance(0.5f);
    // Halfway, the offset is (2, 4) and is added to the resting (1, 2).
    EXPECT_EQ(Lid().LocalPosition(), Vec2(3, 6));
    // InQuad squares the progress: 40 * 0.5 * 0.5 = 10.
    EXPECT_EQ(Lid().LocalRotation(), 10);
    EXPECT_FALSE(Lid().IsActive());
    // The factor 3 applies to the resting level of 2.
    EXPECT_EQ(Log().level, 6);
    EXPECT_EQ(Log().color.g, 0.5f);

    // Written while the track still holds the level, so leaving the state must restore 5 rather
    // than the old 2.
    Log().level = 5;
    RunFor(1);
    EXPECT_TRUE(Clam().IsIn("shut"));
    EXPECT_EQ(Log().heard, "az");
    EXPECT_EQ(Lid().LocalPosition(), Vec2(1, 2));
    EXPECT_TRUE(Lid().IsActive());
    EXPECT_EQ(Log().level, 5) << "what the game wrote meanwhile is the new resting value";
}

TEST_F(AnimationTest, TransitionsFollowTheirConditions) {
    StartController(R"(triggers: Hit, booleans: [Awake, Calm], integers: Phase, initial: {Calm: true}, states: {
        asleep: {}, awake: {while: Awake, to: {angry: Hit and not Calm and after 1}},
        angry: {}, beaten: {when: Phase > 1, events: {0: CueLog.Note(x)}}})");
    // Calm is still true, so the trigger cannot lead to angry however long the clam is awake. It
    // is not used up either, and waits through the return to asleep.
    Clam().SetBool("Awake", true);
    Clam().SetTrigger("Hit");
    RunFor(1.5f);
    EXPECT_TRUE(Clam().IsIn("awake"));
    Clam().SetBool("Awake", false);
    RunFrames(1);
    EXPECT_TRUE(Clam().IsIn("asleep"));

    Clam().SetBool("Awake", true);
    Clam().SetBool("Calm", false);
    // The time for "after 1" starts again on entering awake: 0.9 seconds are too few, and 1.1 are
    // enough.
    RunFor(0.9f);
    EXPECT_TRUE(Clam().IsIn("awake"));
    RunFor(0.2f);
    EXPECT_TRUE(Clam().IsIn("angry")) << "the trigger waited";
    Clam().SetInteger("Phase", 2);
    RunFor(1);
    // Phase stays above 1 for the whole second, yet the state is entered once and so its event is
    // heard once.
    EXPECT_EQ(Log().heard, "x");

    // A declared name of the wrong kind is refused just like an undeclared one.
    EXPECT_THROW(Clam().SetTrigger("Awake"), std::invalid_argument);
    EXPECT_THROW(Clam().ExpectBool("Missing"), std::invalid_argument);
}

TEST_F(AnimationTest, LayersShareATriggerAndFadesSurviveInterruption) {
    StartController(R"(triggers: [A, B], fade: 1, layers: {
        low: {rest: {}, a: {when: A, tracks: {level: 10}}, b: {when: B, tracks: {level: 20}}},
        high: {rest: {}, a: {when: A, fade: 0, tracks: {level *=: 2}}}})");
    Clam().SetTrigger("A");
    Clam().Advance(0.5f);
    // The low layer is halfway from 2 to 10, which is 6, and the high layer doubles that at once
    // because its fade is 0.
    EXPECT_EQ(Log().level, 12);
    Clam().SetTrigger("B");
    // A step of no time starts the new fade. It must begin at the blended 6 and not at 10, or the
    // level would jump.
    Clam().Advance(0);
    EXPECT_EQ(Log().level, 12);
    Clam().Advance(0.5f);
    // Halfway from 6 to 20 is 13, doubled by the high layer, which has stayed in its own state.
    EXPECT_EQ(Log().level, 26);
}

TEST_F(AnimationTest, ALoopSendsEachEventOncePerRoundAtItsSpeedAndClock) {
    // The last event sets the length of a round to 0.5 seconds, so b falls right on the seam of
    // the loop.
    StartController("states: {idle: {loop: true, events: {0.25: CueLog.Note(a), 0.5: CueLog.Note(b)}}}");
    Time::SetScale(0);
    RunFor(1);
    EXPECT_EQ(Log().heard, "");
    Clam().realTime = true;
    Clam().speed = 2;
    RunFor(0.5f);
    // At speed 2 this single step covers two whole rounds and must send the events of both. With
    // the two rounds before it, that makes four.
    Clam().Advance(0.5f);
    EXPECT_EQ(Log().heard, "abababab");
}

TEST_F(AnimationTest, DeactivationForgetsTheStateUnlessItIsRetained) {
    // The state switches off its own object at 0.1 seconds, so deactivation happens in the middle
    // of an update.
    StartController(R"(booleans: Open, states: {shut: {},
        open: {while: Open, tracks: {Lid/rotation: 30}, events: {0.1: Object.SetActive(false)}}})");
    for (const bool retain : {false, true}) {
        Clam().retainState = retain;
        Clam().SetBool("Open", true);
        RunFor(0.2f);
        ASSERT_FALSE(Named("Clam").IsActive());
        Named("Clam").SetActive(true);
        // Checked before another frame runs, so the values come from the deactivation and
        // activation themselves.
        EXPECT_EQ(Clam().GetBool("Open"), retain);
        EXPECT_EQ(Lid().LocalRotation(), retain ? 30 : 0);
    }
}

TEST_F(AnimationTest, TheSharedControllerPosesAnyDrawingButOnlyInSight) {
    // The fish starts far outside the camera's view, where its states go on but its drawing is not
    // posed.
    StartScene(R"([{name: Camera, Camera: {}}, {name: Fish, at: [500, 0],
        Animator: {controller: {extends: animations/swimmer, layers: {life: ~}}},
        children: [{name: Body, SpriteMesh: {sprite: fish/pip}}]}])");
    SpriteMesh& mesh = The<SpriteMesh>("Body");
    Animator& animator = The<Animator>("Fish");
    // Looks the channel up again at each call, because the sprite is replaced further down.
    const auto jaw = [&] { return *mesh.FindChannel("jaw.rotation"); };
    animator.SetBool("IsGrabing", true);
    RunFor(0.5f);
    EXPECT_TRUE(animator.IsIn("hold"));
    EXPECT_EQ(jaw(), 0);

    Named("Fish").SetPosition({0, 0});
    RunFrames(2);
    EXPECT_LT(jaw(), 0);
    mesh.sprite = Reader().Read<Sprite>(Node().WithText("fish/shark"));
    // The new drawing has to take up the pose although the state has not changed.
    RunFrames(1);
    EXPECT_LT(jaw(), 0);
    animator.SetBool("IsGrabing", false);
    RunFor(0.5f);
    EXPECT_EQ(jaw(), 0);
}

TEST_F(AnimationTest, TheAssetCheckNamesWhatIsUnknown) {
    // Pairs a faulty component with a word that the error must contain. The list [0, 1] has no
    // times of its own, so it needs the length of the state, and the CueLog case fails because the
    // object carries none.
    const std::pair<std::string, std::string> cases[] = {
        {"Animator: {controller: {states: {a: {next: nowhere}}}}", "nowhere"},
        {"Animator: {controller: {states: {a: {when: Undeclared}}}}", "Undeclared"},
        {"Animator: {controller: {triggers: Hit, states: {a: {while: Hit}}}}", "Boolean"},
        {"Animator: {controller: {states: {a: {tracks: {Ghost/rotation: 1}}}}}", "Ghost"},
        {"Animator: {controller: {states: {a: {tracks: {fin.rotation: 1}}}}}", "fin.rotation"},
        {"Animator: {controller: {states: {a: {tracks: {rotation: [0, 1]}}}}}", "seconds"},
        {"Animator: {controller: {states: {a: {events: {0: CueLog.Note(a)}}}}}", "CueLog"},
        {"Timeline: {active: {Ghost: [0, 1]}}", "Ghost"},
        {"TweenPlayer: {alpha: 0}", "colour"}};
    for (size_t i = 0; i < std::size(cases); ++i) Write(fmt::format("broken{}", i), "name: Broken\n" + cases[i].first);
    Start();
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_THAT([&] { Resources::Template(fmt::format("broken{}", i)); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(cases[i].second)));
    }
}

TEST_F(AnimationTest, ATimelinePausesSkipsAndLetsGo) {
    // The signal at 1 pauses the timeline from within itself. The window [5] has no end, so the
    // lid stays on from there.
    StartClam(R"(Timeline: {ease: Linear, tracks: {Pearl/position.x: {0: 0, 4: 8}}, active: {Lid: [[1, 2], [5]]},
        signals: {1: [CueLog.Note(a), Timeline.Pause], 2: CueLog.Note(b), 3: CueLog.Note(c), 6: CueLog.Note(d)}})");
    Timeline& timeline = The<Timeline>("Clam");
    EXPECT_FALSE(Lid().IsActive());
    RunFor(2.5f);
    EXPECT_NEAR(timeline.CurrentTime(), 1, 0.02f);
    EXPECT_TRUE(Lid().IsActive());

    timeline.SetTime(3);
    // Three quarters of the way from 0 to 8. The jump also leaves out the signal at 2, which is
    // why b is missing below.
    EXPECT_EQ(Named("Pearl").Position().x, 6);
    EXPECT_FALSE(Lid().IsActive());
    timeline.Resume();
    RunFor(1.5f);
    // At about 4.5 seconds the track has ended at 4, so the timeline must no longer write the
    // position.
    Named("Pearl").SetPosition({-1, 0});
    RunFor(2);
    EXPECT_EQ(Named("Pearl").Position().x, -1);
    EXPECT_TRUE(Lid().IsActive());
    EXPECT_EQ(Log().heard, "acd");
    EXPECT_FALSE(timeline.IsPlaying());
}

TEST_F(AnimationTest, ATweenPlayerOnlyShowsAndEndsAtRest) {
    StartClam(R"(TweenPlayer: {move: [0, 4], alpha: 0, loops: 2, playOnEnable: false, onComplete: CueLog.Note(a)})");
    The<TweenPlayer>("Clam").Play();
    RunFrames(30);
    EXPECT_NEAR(Named("Clam").DrawnPosition().y, 4, 1e-3);
    // The movement is only drawn, so the object's real position stays at rest.
    EXPECT_EQ(Named("Clam").Position().y, 0);
    EXPECT_NEAR(Log().color.a, 0, 1e-3);

    // Starts over in the middle of the first run, which therefore never reports its completion:
    // one a is heard for two calls.
    The<TweenPlayer>("Clam").Play();
    RunFrames(120);
    EXPECT_EQ(Named("Clam").DrawnPosition().y, 0);
    EXPECT_EQ(Log().color.a, 1);
    EXPECT_EQ(Log().heard, "a");
}

}  // namespace
}  // namespace kelvarra
