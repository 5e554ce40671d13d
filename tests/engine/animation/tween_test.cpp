/*
 * Checks tweens, which move a value over time, from the easing curves up to sequences. The fixture
 * keeps one object with a TweenedGauge, Fill makes a linear tween so that values in between are
 * easy to work out, and Counted adds a callback that counts completions. Frame counts assume 60
 * frames a second, so 30 frames are half a second.
 */
#include "engine/animation/tween.h"

#include "engine/data/schema.h"
#include "engine/random.h"
#include "support/engine_test.h"

namespace kelvarra {
namespace {

class TweenedGauge : public Component {
public:
    float fill = 0;
    Color color;
    int completions = 0;

    void Count() { ++completions; }
    // Resumes after the tween has ended, so the count also shows that awaiting it came back.
    Routine FillAndCount() {
        co_await Tween::To(*this, &TweenedGauge::fill, 1, 0.5f);
        Count();
    }
};
KV_REGISTER(TweenedGauge, Component);

class TweenTest : public EngineTest {
protected:
    TweenTest() {
        Start();
        object = SceneObject::Create("Gauge");
        gauge = object->Add<TweenedGauge>();
    }

    Tween Fill(float to, float seconds) {
        return Tween::To(*gauge, &TweenedGauge::fill, to, seconds).Eased(Ease::Linear);
    }
    // Passes the gauge as owner of the callback, which ties the callback to the gauge's lifetime.
    Tween Counted(const Tween& tween) { return tween.Then(gauge.Get(), &TweenedGauge::Count); }

    Ref<SceneObject> object;
    Ref<TweenedGauge> gauge;
};

TEST(EaseTest, EveryCurveRunsFromZeroToOneWithoutAJump) {
    for (int ease = static_cast<int>(Ease::InSine); ease <= static_cast<int>(Ease::InOutBounce); ++ease) {
        // Goes slightly beyond 0 and 1, so that a jump at either end of a curve is noticed too.
        for (float t = -0.01f; t < 1.01f; t += 0.001f) {
            ASSERT_NEAR(ApplyEase(Ease(ease), t), ApplyEase(Ease(ease), t + 0.001f), 0.03f) << EnumName(Ease(ease));
        }
    }
    EXPECT_FLOAT_EQ(ApplyEase(Ease::OutQuad, 0.5f), 0.75f);
    // OutBack overshoots its goal before it settles.
    EXPECT_GT(ApplyEase(Ease::OutBack, 0.6f), 1.09f);
}

TEST_F(TweenTest, RunsInRealTimeUnlessAskedAndCanBeAwaited) {
    Time::SetScale(0);
    gauge->StartRoutine(gauge->FillAndCount());
    // Unlike the awaited tween, this one follows the game's clock and must wait while that stands
    // still.
    Tween::Move(object, {4, 2}, 0.5f).InGameTime();
    RunFor(0.6f);
    EXPECT_EQ(gauge->fill, 1);
    EXPECT_EQ(gauge->completions, 1);
    EXPECT_EQ(object->Position(), Vec2(0));
    Time::SetScale(1);
    RunFrames(30);
    EXPECT_EQ(object->Position(), Vec2(4, 2));
}

TEST_F(TweenTest, DelaysAndLoops) {
    Counted(Fill(1, 0.5f).Delayed(1).Looped(2, LoopMode::Yoyo));
    RunFrames(59);
    EXPECT_EQ(gauge->fill, 0);
    RunFrames(37);
    // Frame 96 is at 1.6 seconds: 1 of delay, 0.5 on the way up and 0.1 on the way back, so 1 -
    // 0.2.
    EXPECT_NEAR(gauge->fill, 0.8f, 1e-3);
    RunFrames(24);
    EXPECT_EQ(gauge->fill, 0);
    EXPECT_EQ(gauge->completions, 1);
}

TEST_F(TweenTest, ALaterTweenTakesOverOnlyWhatItMoves) {
    Tween::Scale(object, 0, 0.5f).ThenDeactivate();
    Counted(Tween::Tint(*gauge, Color::Red(), 1));
    // One frame before the shrinking would end and deactivate the object.
    RunFrames(29);
    Tween::Scale(object, {2, 3}, 0.1f);
    // Takes over the alpha alone. The tint goes on to red and still reports its completion.
    Tween::Fade(*gauge, 0.5f, 0.1f);
    RunFor(1);
    EXPECT_TRUE(object->IsActive());
    EXPECT_EQ(object->LocalScale(), Vec2(2, 3));
    EXPECT_EQ(gauge->color, Color::Red().WithAlpha(0.5f));
    EXPECT_EQ(gauge->completions, 1);
}

TEST_F(TweenTest, PunchesAndShakesAreOnlyDrawnAndLeaveTheRestingPose) {
    const uint64_t gameDraws = Random::Game().State();
    SceneObject& child = SceneObject::Create("Child", object.Get());
    Tween::PunchScale(object, 1, 0.5f, 2);
    RunFrames(10);
    // Changes the resting scale during the punch, which must multiply the new, mirrored scale and
    // not overwrite it.
    object->SetLocalScale(object->LocalScale() * Vec2(-2, 2));
    EXPECT_LT(child.DrawnMatrix().x.x, -2.9f);
    EXPECT_EQ(child.Matrix().x.x, -2);

    Tween::PunchScale(object, 1, 0.5f);
    Tween::ShakePosition(object, 0.5f, 3);
    Tween::ShakeRotation(object, 0.5f, 30);
    RunFrames(5);
    EXPECT_NE(child.DrawnPosition(), Vec2(0));
    RunFrames(25);
    EXPECT_EQ(child.DrawnMatrix(), Affine::From({0, 0}, 0, {-2, 2}));
    // The shakes must not draw from the game's random numbers, or a mere effect would change what
    // happens in play.
    EXPECT_EQ(Random::Game().State(), gameDraws);
}

TEST_F(TweenTest, EndsSilentlyWithItsTargetItsOwnerOrItsUse) {
    SceneObject& other = SceneObject::Create("Other");
    Counted(Tween::Scale(other, 2, 0.1f));
    // The fill itself finishes, but its callback belongs to the destroyed object and must not run.
    Fill(1, 0.1f).Then(&other.Add<TweenedGauge>(), [] { FAIL(); });
    other.Destroy();
    RunFor(0.2f);
    EXPECT_EQ(gauge->fill, 1);

    Counted(Fill(0, 0.1f).WhileEnabled(*gauge));
    // Off and on again without a frame in between still has to end the tween.
    object->SetActive(false);
    object->SetActive(true);
    RunFor(0.2f);
    Counted(Tween::Drive(*gauge, 0, 5, 0.1f, [&](float value) { gauge->fill = value; }));
    Tween::StopAll(object);
    RunFor(0.2f);
    EXPECT_EQ(gauge->fill, 1);
    EXPECT_EQ(gauge->completions, 0);
}

TEST_F(TweenTest, ASequencePlaysItsStepsInOrderEvenWithinOneFrame) {
    std::vector<float> seen;
    const auto note = [&] { seen.push_back(gauge->fill); };
    // One round lasts 0.001 + 0.001 + 0.498 + 0.5 = 1 second. The first two fills fit into a
    // single frame, yet the call between them must see 1. The call at 0.75 comes halfway from 3 to
    // 5 and sees 4.
    Counted(Tween::Sequence(*gauge)
                .Append(Fill(1, 0.001f))
                .AppendCall(note)
                .Append(Fill(3, 0.001f))
                .AppendWait(0.498f)
                .Append(Fill(5, 0.5f))
                .InsertCall(0.75f, note)
                .Insert(0, Tween::ScaleX(object, 2, 0.2f))
                .Looped(2));
    RunFrames(119);
    EXPECT_EQ(gauge->completions, 0);
    RunFrames(1);
    EXPECT_THAT(seen, testing::Pointwise(testing::FloatNear(1e-3), {1, 4, 1, 4}));
    EXPECT_EQ(gauge->fill, 5);
    EXPECT_EQ(object->LocalScale(), Vec2(2, 1));
    // Counted once for the whole sequence, not once per round.
    EXPECT_EQ(gauge->completions, 1);
}

}  // namespace
}  // namespace kelvarra
