/*
 * Stages fights in an arena and measures them as life lost. The tests place dummies, grabbers,
 * stones or a maw around the player's fish by scene text, set a mass or a speed, let the physics
 * run briefly and read the life and state that result. Many values lie just either side of a
 * limit, so small changes to positions, radii or run times can turn a result around.
 */
#include "creatures/attacks/consumer.h"
#include "creatures/attacks/grab_attack.h"
#include "creatures/life/obstacle_life.h"
#include "support/arena_test.h"

namespace kelvarra {
namespace {

class AttackTest : public ArenaTest {
protected:
    AttackTest() {
        // The claw sits 5 to the right of the grabber, and the scenes below place their prey
        // around that point.
        Write("test/grabber", R"(
extends: test/dummy
CreatureAI: {grabAttack: ./Claw}
children:
  - name: Claw
    at: [5, 0]
    CircleCollider: {radius: 1, trigger: true}
    GrabAttack: {creature: Creature, life: CreatureLife, grabTransform: ., grabMask: [Player, Creature, Object]}
)");
    }

    static float LifeLost(Destructible& life) { return life.MaxLife() - life.Life(); }
};

TEST_F(AttackTest, ThePlayerBitesUpToTwiceItsMassAndAnythingInAFrenzy) {
    struct Case {
        float massRatio;
        bool frenzy;
        bool bitten;
    };
    // 1.95 and 2.05 lie either side of the limit of twice the player's mass. 50 is far beyond it
    // and is bitten because of the frenzy.
    for (const Case& with : {Case{1.95f, false, true}, Case{2.05f, false, false}, Case{50, true, true}}) {
        SCOPED_TRACE(with.massRatio);
        StartArena("- {use: test/dummy, at: [20, 0]}");
        int refusals = 0;
        BiteAttack::OnSizeFail.Subscribe(&Fish(), [&] { ++refusals; });
        Wild().cRigidBody2D->baseMass = Fish().Mass() * with.massRatio;
        // The dummy starts 20 away and comes to the mouth once its mass is set and the listener is
        // in place, so no bite can happen too early.
        Wild().Object().SetPosition(Fish().Mouth() + Vec2(2, 0));
        if (with.frenzy) Fish().StartFrenzy();
        RunFor(0.1f);
        EXPECT_NEAR(LifeLost(*Wild().life), with.bitten ? Fish().biteAttack->damage : 0, 0.01);
        EXPECT_EQ(refusals > 0, !with.bitten);
    }
}

TEST_F(AttackTest, AWildMouthOnlyBitesWhatIsUnderHalfItsMass) {
    StartArena("- {use: test/dummy, at: [-3.5, 0]}");
    // The player now has 1 / 1.95 = 0.51 of the dummy's mass, just too much to be bitten. At 2.05
    // it is 0.49, and the bite lands.
    Wild().cRigidBody2D->baseMass = Fish().Mass() * 1.95f;
    RunFor(0.3f);
    EXPECT_FALSE(Fish().playerLife->hasTakenDamage);
    Wild().cRigidBody2D->baseMass = Fish().Mass() * 2.05f;
    RunFor(0.3f);
    EXPECT_EQ(LifeLost(*Fish().life), 8);
}

TEST_F(AttackTest, AMouthBreaksObstaclesAndHurtsABodyThroughALimbThatIgnoresSize) {
    // The bosses float 20 away and have just a limb each near the player's mouth, so a loss of
    // life must have come through the limb. The coral is not destroyed on breaking, so it can
    // still be looked up and found inactive.
    StartArena(R"(
- {name: Coral, at: [2.5, 0.8], layer: Obstacle, CircleCollider: {radius: 0.3}, ObstacleLife: {maxLife: 1, destroy: false}}
- {use: test/dummy, each: [{name: Boss, at: [0, 20]}, {name: Armoured boss, at: [0, -20]}]}
- {at: [2.6, 0], CircleCollider: {radius: 0.2}, CreatureLimb: {creatureLife: Boss, ignoreSize: true}}
- {at: [2.6, -0.6], CircleCollider: {radius: 0.2}, CreatureLimb: {creatureLife: Armoured boss}})");
    RunFor(0.1f);
    EXPECT_FALSE(Named("Coral").IsActive());
    EXPECT_GT(LifeLost(*Wild("Boss").life), 0);
    EXPECT_EQ(LifeLost(*Wild("Armoured boss").life), 0);
}

TEST_F(AttackTest, AGrabChewsItsPreyAndThrowsWhatCannotBeHurt) {
    // The claw is at (5, 20) with a radius of 1, so the dummy above and the ball below both touch
    // it.
    StartArena(R"(
- {use: test/grabber, at: [0, 20]}
- {use: test/dummy, at: [5, 21.5]}
- {name: Ball, at: [5, 19], layer: Object, RigidBody: {}, CircleCollider: {radius: 0.5}})");
    CreatureLife& prey = *Wild().life;
    RunFor(0.1f);
    // The grab costs 2 at once, and a second chew within the next 3.3 seconds makes it 4.
    EXPECT_EQ(LifeLost(prey), 2);
    RunFor(3.3f);
    EXPECT_EQ(LifeLost(prey), 4);

    Wild("grabber").grabAttack->Release();
    // Letting go costs the prey another 4, while the ball, which has no life to lose, is thrown to
    // the right at 55.
    EXPECT_EQ(LifeLost(prey), 8);
    EXPECT_NEAR(The<RigidBody>("Ball").velocity.x, 55, 0.1);
    EXPECT_FALSE(Wild("grabber").life->IsDamageable());
}

TEST_F(AttackTest, AGrabberThatGoesAwayLetsGoOfThePlayer) {
    for (const bool destroyed : {false, true}) {
        SCOPED_TRACE(destroyed);
        // From -5 the claw reaches exactly to the player at the middle.
        StartArena("- {use: test/grabber, at: [-5, 0]}");
        const float size = Fish().Object().Scale().x;
        RunFor(0.5f);
        // The fish hangs below the grabber at this point, so destroying or switching off the
        // grabber would take the fish with it unless it is let go first.
        ASSERT_TRUE(Fish().Object().IsWithin(Named("grabber")));

        destroyed ? Named("grabber").Destroy() : Named("grabber").SetActive(false);
        RunFrames(3);
        // Fish() is used right after this, so the test has to end here if the player is gone.
        ASSERT_TRUE(Player::currentPlayer);
        EXPECT_TRUE(Fish().IsRunning());
        // The body must be simulated again and no longer kinematic, or the fish would stay frozen
        // after its release.
        EXPECT_TRUE(Fish().cRigidBody2D->IsRunning());
        EXPECT_FALSE(Fish().cRigidBody2D->kinematic);
        EXPECT_FLOAT_EQ(Fish().Object().Scale().x, size);
        EXPECT_TRUE(Player::playerTransform);
    }
}

TEST_F(AttackTest, ShellsAndStonesHurtOnlyWhenFastAndRamsAlways) {
    struct Case {
        const char* attack;
        float speed;
        float height;
        float damage;
    };
    const char* stone = "StoneCollision: {damage: 5, creatureDamageMultiplier: 2}";
    // The shell's limit lies between 6.5 and 7.5, and a ram hurts even at 3. The stone at height
    // 1.8 merely grazes: of its speed of 6, about 2.6 points at the target's centre, less than the
    // 3.5 that does nothing head-on.
    for (const Case& with : {Case{"ShellAttack: {damage: 5}", 6.5f, 0, 0}, Case{"ShellAttack: {damage: 5}", 7.5f, 0, 5},
                             Case{"CollisionAttack: {damage: 5}", 3, 0, 5}, Case{stone, 3.5f, 0, 0},
                             Case{stone, 6, 0.4f, 15}, Case{stone, 6, 1.8f, 0}}) {
        SCOPED_TRACE(fmt::format("{} at {}", with.attack, with.speed));
        // Doubled braces come out of fmt::format as single ones, and the plain {} are filled in.
        StartArena(fmt::format(R"(
- {{name: Target, at: [0, 10], layer: Obstacle, CircleCollider: {{radius: 1}}, ObstacleLife: {{maxLife: 100}}}}
- {{at: [8, {}], layer: Object, CircleCollider: {{radius: 1}}, SpriteRenderer: {{size: 2}},
   RigidBody: {{gravityScale: 0, velocity: [{}, 0]}}, {}}})",
                               10 + with.height, -with.speed, with.attack));
        // The gap between the two circles is 6, so the slowest attacker that must hit, at 3, needs
        // 2 seconds to arrive.
        RunFor(2.5f);
        EXPECT_EQ(LifeLost(The<ObstacleLife>("Target")), with.damage);
    }
}

TEST_F(AttackTest, AMawSwallowsCreaturesAndHurtsThePlayer) {
    StartArena(R"(
- {use: test/dummy, at: [0, 5]}
- {name: Maw, CircleCollider: {radius: 8, trigger: true}, Attack: {damage: 6}, Consumer: {attack: Attack, layers: [Creature]}})");
    RunFor(0.5f);
    // The dummy is within the radius of 8 and on the listed layer, so it is swallowed and switched
    // off. The player's layer is not listed, so the fish stays and loses the attack's 6 instead.
    EXPECT_EQ(The<Consumer>("Maw").consumedBodies.size(), 1u);
    EXPECT_FALSE(Wild().Object().IsActive());
    EXPECT_EQ(LifeLost(*Fish().life), 6);
}

}  // namespace
}  // namespace kelvarra
