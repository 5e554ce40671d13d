/*
 * Starts scenes written as text, runs them for a set time and inspects the particles that the
 * emitters then hold. Together the tests cover how many particles appear, when an emitter counts
 * as playing, which clock and camera distance let it run, what its particles touch and how they
 * are drawn. The helpers look an emitter up by name on each call, so they follow whichever scene
 * was started last.
 */
#include "engine/graphics/particles/particle_emitter.h"

#include "engine/data/schema.h"
#include "engine/graphics/graphics.h"
#include "support/engine_test.h"

namespace kelvarra {
namespace {

using ::testing::ElementsAre;

class TouchLog : public Component {
public:
    std::vector<std::string> names;

private:
    void OnParticleCollision(SceneObject& other) override { names.push_back(other.Name()); }
};

// The scene text names this component, so it has to be registered before a scene can create it.
KV_REGISTER(TouchLog, Component);

class ParticleEmitterTest : public EngineTest {
protected:
    static ParticleEmitter& Emitter(std::string_view name = "Source") { return The<ParticleEmitter>(name); }
    static size_t Count(std::string_view name = "Source") { return Emitter(name).Particles().size(); }
};

TEST_F(ParticleEmitterTest, EmitsWhatItsSettingsAddUpTo) {
    // A lifetime of 10 outlasts the 2 seconds run, so the counts are plain sums. A burst repeated
    // every 0.7 seconds falls at 0, 0.7 and 1.4, giving 9. Prewarming starts with a full
    // lifetime's worth, 2 * 10 = 20, and from then on births balance deaths.
    const std::pair<std::string, double> cases[] = {
        {"rate: 20, duration: 0.5", 10},
        {"rate: 20, loop: true", 40},
        {"bursts: [3, {count: 4, time: 1.5}]", 7},
        {"bursts: 3, loop: true, duration: 0.7", 9},
        {"bursts: 50, maxCount: 8", 8},
        {"rate: 2, loop: true, prewarm: true", 20},
        {"bursts: 5, playOnEnable: false", 0},
    };
    for (const auto& [settings, expected] : cases) {
        StartScene("\n- {name: Source, ParticleEmitter: {lifetime: 10, " + settings + "}}");
        RunFor(2);
        // One particle of leeway allows for a frame falling on either side of a boundary.
        EXPECT_NEAR(Count(), expected, 1) << settings;
    }
}

TEST_F(ParticleEmitterTest, APooledEffectBurstsWhereItIsPlacedAndOutlivesItsChildren) {
    StartScene(R"(
- name: Source
  active: false
  ParticleEmitter: {bursts: 2, lifetime: 0.2, deactivateWhenFinished: true}
  children: [{name: Smoke, ParticleEmitter: {bursts: 1, lifetime: 1, playOnEnable: false}}]
)");
    // The second round reuses the object after it switched itself off, and must start as cleanly
    // as the first, at its new place.
    for (const Vec2 place : {Vec2(5, 0), Vec2(-9, 3)}) {
        Named("Source").SetActive(true);
        Named("Source").SetPosition(place);
        // Activation already starts the emitter, before it has been moved. Playing it again must
        // still leave 2 particles, not 4, and at the new position.
        Emitter().Play();
        RunFrames(1);
        ASSERT_EQ(Count(), 2u);
        EXPECT_EQ(Emitter().Particles()[0].position, place);
        RunFor(0.5f);
        // Its own particles live 0.2 seconds and are gone by now, but the child's live for 1, so
        // the object has to stay active until those end too.
        EXPECT_TRUE(Named("Source").IsActive());
        RunFor(0.6f);
        EXPECT_FALSE(Named("Source").IsActive());
    }
}

TEST_F(ParticleEmitterTest, StopLetsParticlesLiveOutAndMaySpareTheChildren) {
    StartScene(R"(
- name: Source
  ParticleEmitter: {rate: 30, loop: true}
  children: [{name: Smoke, ParticleEmitter: {rate: 30, loop: true}}]
)");
    RunFor(0.5f);
    Emitter().Stop(ParticleEmitter::Children::Excluded);
    // Playing outlasts emitting: a stopped emitter still counts as playing while it has particles
    // left.
    EXPECT_TRUE(Emitter().IsPlaying());
    RunFor(1.1f);
    EXPECT_FALSE(Emitter().IsPlaying());
    EXPECT_TRUE(Emitter("Smoke").IsEmitting());
    Emitter().Stop();
    EXPECT_FALSE(Emitter("Smoke").IsEmitting());
}

TEST_F(ParticleEmitterTest, FollowsMirroringScaleAndDistance) {
    StartScene(R"(
- {name: Source, scale: [-3, 3], ParticleEmitter: {shape: Cone, direction: 0, speed: 2, followsScale: true}}
- {name: Wake, ParticleEmitter: {ratePerUnit: 2, loop: true}}
)");
    Emitter().Emit(1);
    // The speed of 2 grows with the scale to 6, and the negative x scale turns it to the left.
    EXPECT_EQ(Emitter().Particles()[0].velocity, Vec2(-6, 0));
    EXPECT_EQ(Emitter().Particles()[0].size, 3);

    // This frame lets the emitter take note of where it starts, so that the move after it counts
    // as distance covered.
    RunFrames(1);
    Named("Wake").SetPosition({4, 0});
    RunFrames(1);
    ASSERT_EQ(Count("Wake"), 8u);
    // Two per unit over 4 units makes 8 particles, spaced 0.5 apart along the way, so the one at
    // index 4 sits at x 2.
    EXPECT_FLOAT_EQ(Emitter("Wake").Particles()[4].position.x, 2);
    Named("Wake").SetPosition({400, 0});
    RunFrames(1);
    // A leap of 396 units counts as a jump, not as travel, and leaves no particles; at two per
    // unit it would have made 792.
    EXPECT_EQ(Count("Wake"), 8u);
}

TEST_F(ParticleEmitterTest, OnlyRealTimeEmittersRunInAPauseAndOnlyNearLoopsAtAll) {
    StartScene(R"(
- {name: Eye, Camera: {}}
- {name: Source, ParticleEmitter: {rate: 10, loop: true, lifetime: 9}}
- {name: Real, ParticleEmitter: {rate: 10, loop: true, lifetime: 9, clock: Real}}
- {name: Far, at: [500, 0], ParticleEmitter: {rate: 10, loop: true, lifetime: 2, prewarm: true, clock: Real}}
)");
    Time::SetScale(0);
    RunFor(1);
    EXPECT_EQ(Count(), 0u);
    EXPECT_NEAR(Count("Real"), 10, 1);
    // A loop far from the camera stays idle, prewarmed or not. Once the camera arrives, it shows
    // its steady 10 * 2 = 20 at once.
    EXPECT_EQ(Count("Far"), 0u);
    Named("Eye").SetPosition({500, 0});
    RunFrames(2);
    EXPECT_NEAR(Count("Far"), 20, 2);
}

TEST_F(ParticleEmitterTest, ReportsEachThingTouchedButNotItsOwnFishAndNeverTunnels) {
    // Starts the scene afresh for each kind of touch and returns the names in the order they were
    // touched. The particle sets out inside its own Fish, whose layer it collides with, and
    // Ignored is on a layer it does not.
    const auto shoot = [&](const std::string& onTouch) {
        StartScene(R"(
- name: Fish
  layer: Creature
  CircleCollider: {radius: 2}
  children:
    - name: Source
      TouchLog:
      ParticleEmitter: {shape: Cone, direction: 0, speed: 300, collidesWith: [Creature, Obstacle], onTouch: )" +
                   onTouch + R"(}
- {name: Ignored, layer: Object, at: [6, 0], CircleCollider: {radius: 1}}
- {name: Sprat, layer: Creature, at: [12.5, 0], CircleCollider: {radius: 0.3}}
- {name: Rock, layer: Obstacle, at: [40, 0], CircleCollider: {radius: 9}}
)");
        // At 300 units a second, the particle crosses Sprat's 0.6 units in 2 milliseconds, so its
        // path between frames has to be tested, not just where it is at each one.
        Emitter().Emit(1);
        RunFor(0.5f);
        return The<TouchLog>("Source").names;
    };
    EXPECT_THAT(shoot("Vanish"), ElementsAre("Sprat"));
    EXPECT_EQ(Count(), 0u);
    EXPECT_THAT(shoot("PassThrough"), ElementsAre("Sprat", "Rock"));
    EXPECT_THAT(shoot("Bounce"), ElementsAre("Sprat"));
    // Having bounced at Sprat, it flies back past the origin and through its own Fish, still
    // without reporting it.
    EXPECT_LT(Emitter().Particles()[0].position.x, 0);
}

TEST_F(ParticleEmitterTest, OnlyCollidingEmittersDrawFromTheGamesGenerator) {
    // The range of speeds makes each emission draw random numbers, so an unchanged state shows
    // that they came from another generator.
    StartScene("\n- {name: Source, ParticleEmitter: {speed: [1, 5]}}");
    const uint64_t before = Random::Game().State();
    Emitter().Emit(5);
    EXPECT_EQ(Random::Game().State(), before);
    Emitter().collidesWith = LayerMask::All();
    Emitter().Emit(5);
    EXPECT_NE(Random::Game().State(), before);
}

TEST_F(ParticleEmitterTest, UnderACanvasShowsOnceAndWhereverTheCameraIs) {
    StartScene(R"(
- {name: Eye, Camera: {}}
- Canvas:
  children: [{name: Source, CanvasParticles: {}, ParticleEmitter: {loop: true, duration: 0.2, bursts: 1, lifetime: 9}}]
)");
    for (const float x : {0, 900}) {
        const size_t before = Count();
        Named("Eye").SetPosition({x, 0});
        RunFor(0.5f);
        DrawList list;
        Graphics::Compose(list);
        EXPECT_GT(Count(), before);
        // One quad of 4 vertices for each particle: if the canvas and the world both drew them,
        // there would be 8.
        EXPECT_EQ(list.Vertices().size(), 4 * Count());
    }
}

TEST_F(ParticleEmitterTest, ReadsEveryFormOfGradient) {
    for (const std::string form :
         {"[ff0000, 0000ff00]", "{1: 0000ff00, 0: ff0000}", "{colors: [ff0000, 0000ff], alphas: {0.25: 1, 0.75: 0}}"}) {
        StartScene("\n- {name: Source, ParticleEmitter: {colorOverLife: " + form + "}}");
        EXPECT_EQ(Emitter().colorOverLife.At(-1), Color::Red()) << form;
        // Halfway, red and blue mix to 0.5 each and alpha is 0.5. Shading by 0.5 halves the
        // colours to 0.25 but leaves alpha alone. The second form lists its end first, so keys
        // have to be put in order.
        EXPECT_EQ(Emitter().colorOverLife.Shaded(0.5f).At(0.5f), (Color{0.25f, 0, 0.25f, 0.5f})) << form;
    }
}

}  // namespace
}  // namespace kelvarra
