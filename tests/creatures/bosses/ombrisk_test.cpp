/*
 * Takes Ombrisk through its whole fight by hitting its life directly and letting time pass.
 * StartFight loads the arena, rouses the boss with a hit of no damage and waits out the
 * introduction, after which hits move it through its phases. What a phase does is read from the
 * outside: which urchins have lost their hold, which lists have been emptied, and whether tongue
 * or mouth has its collider on. The waits are sums of the boss's own delays, so changed timings
 * there call for changed waits here.
 */
#include "creatures/bosses/ombrisk.h"

#include <fmt/format.h>

#include "core/settings/game_settings.h"
#include "creatures/life/creature_life.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "support/arena_test.h"

namespace kelvarra {
namespace {

/// A clam of 15 life high above the fish, with ten urchins on its walls and three more to spit first in the second
/// phase. The urchins hold on until they are dropped, and then neither cling again nor jump.
class OmbriskTest : public ArenaTest {
protected:
    OmbriskTest() {
        std::string urchins;
        for (int i = 1; i <= 13; ++i) {
            // Spaced 6 apart from x = -34 to 38. Each entry ends in a comma and a space, and the
            // last pair is cut off when the list is put into the resource.
            urchins += fmt::format("{{name: U{}, at: [{}, 30], RigidBody: {{kinematic: true}}}}, ", i, i * 6 - 40);
        }
        Write("test/ombrisk", fmt::format(R"(
name: Ombrisk
Animator: {{controller: {{triggers: [Spit, Aim], booleans: [IsOpen], states: {{idle: {{}}}}}}}}
Ombrisk:
  animator: .
  life: Heart
  bossIntro: Boss Banner/BossIntro
  backgroundMusic: music/boss
  creatureSpawner: Spawner
  mouthCollider: Mouth
  tongue: Tongue
  shellPosition: In
  outPosition: Out
  tongueColliders: [Tongue]
  spitTime: 0.5
  echinidaes: [U1, U2, U3, U4, U5, U6, U7, U8, U9, U10]
  echinidaesSecondPhase: [U11, U12, U13]
  onOmbriskDamaged: Boss Banner/BossIntro.UpdateLife
children:
  - {{name: Heart, CreatureLife: {{maxLife: 15, destroy: false, OnDamaged: Ombrisk.OnDamaged, OnDestroyed: Ombrisk.OnDeath}}}}
  - {{name: Spawner, CreatureSpawner: {{spawnTransforms: [Spit point]}}}}
  - {{name: Spit point, at: [0, 5]}}
  - {{name: Mouth, CircleCollider: {{radius: 2, trigger: true, enabled: false}}}}
  - {{name: Tongue, at: [6, 0], CircleCollider: {{radius: 1}}}}
  - {{name: In}}
  - {{name: Out, at: [6, 0]}}
  - {{use: hazards/urchin, rest: 1000, Echinidae: {{timeUntilSticky: 100}}, each: [{}]}}
)",
                                          urchins.substr(0, urchins.size() - 2)));
    }

    void StartFight(bool hardMode = false) {
        beforeLoading = [hardMode] { GameSettings::SetHardMode(hardMode); };
        StartArena("- {use: interface/boss_banner}\n- {use: test/ombrisk, at: [0, 100]}");
        // What it spits flies at the fish, which must live to see the end.
        Fish().life->invincible = true;
        // Even a hit of 0 starts the introduction, and the 6 seconds that follow let it run to its
        // end.
        Hit(0);
        RunFor(6);
    }

    void Hit(float damage) {
        Boss().life->TakeDamage(Hazard(damage));
        // Gives the boss some frames to act on the hit before a test looks at it or hits again.
        RunFor(0.3f);
    }

    static Ombrisk& Boss() { return The<Ombrisk>("Ombrisk"); }
    static int Dropped(int first, int last) {
        int count = 0;
        // An urchin holds on by being kinematic, so one that no longer is has been dropped. Both
        // ends of the range count.
        for (int i = first; i <= last; ++i) count += !The<RigidBody>(fmt::format("U{}", i)).kinematic;
        return count;
    }
};

// A phase begins when two thirds and one third of the life are left, with the boundary included.
// Of 15, a hit of 4 leaves 11 and changes nothing, 5 leaves 10 and begins the second phase, 11
// leaves 4 and goes straight to the third. In hard mode 25 of 75 leaves 50, and 50 leaves 25.
TEST_F(OmbriskTest, ItsPhasesFollowItsLifeForwardOnly) {
    struct Case {
        bool hardMode;
        std::vector<float> hits;
        Phase phase;
    };
    // The last case has to end in the third phase, because the check after the loop goes on with
    // its scene.
    for (const Case& with :
         {Case{false, {4}, Phase::First}, Case{false, {5}, Phase::Second}, Case{false, {5, 1}, Phase::Second},
          Case{false, {11}, Phase::Third}, Case{true, {24}, Phase::First}, Case{true, {25}, Phase::Second},
          Case{true, {50}, Phase::Third}}) {
        SCOPED_TRACE(fmt::format("{} {}", with.hardMode, with.hits.front()));
        StartFight(with.hardMode);
        EXPECT_FLOAT_EQ(Boss().life->MaxLife(), with.hardMode ? 75 : 15);
        for (const float damage : with.hits) Hit(damage);
        EXPECT_EQ(Boss().currentPhase, with.phase);
    }
    // Nor does the scene take it back: the second phase's operation changes nothing in the third.
    Boss().SecondPhase();
    EXPECT_EQ(Boss().currentPhase, Phase::Third);
}

TEST_F(OmbriskTest, AHitDuringItsIntroductionIsNotUndoneWhenTheFightBegins) {
    StartArena("- {use: interface/boss_banner}\n- {use: test/ombrisk, at: [0, 100]}");
    Fish().life->invincible = true;
    Hit(0);
    // Lands 0.3 seconds into the introduction and leaves 9 of 15, enough for the second phase. The
    // end of the introduction must not set the first phase again.
    Hit(6);
    ASSERT_EQ(Boss().currentPhase, Phase::Second);
    RunFor(6);
    EXPECT_EQ(Boss().currentPhase, Phase::Second);
}

TEST_F(OmbriskTest, TheSecondPhaseShakesDownOneUrchinMoreThanItNamesAndTheThirdAll) {
    for (const auto& [damage, dropped] : {std::pair{5.f, 6}, std::pair{11.f, 10}}) {
        SCOPED_TRACE(damage);
        StartFight();
        Hit(damage);
        // Allows 0.7 seconds for each of ten urchins and one second more, 8 in all, so that the
        // third phase can finish as well.
        RunFor(10 * 0.7f + 1);
        EXPECT_EQ(Dropped(1, 10), dropped);
        // The tongue is drawn in while the urchins come down, and the open mouth can be hit
        // instead.
        EXPECT_FALSE(Named("Tongue").Get<CircleCollider>().IsEnabled());
        EXPECT_TRUE(Named("Mouth").Get<CircleCollider>().IsEnabled());
    }
}

TEST_F(OmbriskTest, ItSpitsTheSecondPhasesUrchinsAndThenWhatItHasLeftOnlyInTheThird) {
    StartFight();
    Hit(5);
    // 13 seconds, of which 1.5 are for three urchins at a spitTime of 0.5. The ten others must
    // still be in their list afterwards.
    RunFor(1 + 10 + 3 * 0.5f + 0.5f);
    EXPECT_TRUE(Boss().echinidaesSecondPhase.empty());
    EXPECT_EQ(Boss().echinidaes.size(), 10);
    EXPECT_FALSE(Named("Mouth").Get<CircleCollider>().IsEnabled());

    // Out again after its rest; the third phase spits all it has.
    RunFor(10 + 2.5f);
    EXPECT_TRUE(Named("Tongue").Get<CircleCollider>().IsEnabled());
    // The second hit of 5 leaves 5 of 15, exactly the third at which the last phase begins.
    Hit(5);
    RunFor(1 + 10 + 10 * 0.5f + 0.5f);
    EXPECT_TRUE(Boss().echinidaes.empty());
}

TEST_F(OmbriskTest, ItsDeathEndsTheFightOnceAndEmptiesTheBanner) {
    StartFight();
    int defeats = 0;
    Boss().onDefeated.Subscribe(&Fish(), [&] { ++defeats; });
    float bannerLife = -1;
    Boss().onOmbriskDamaged.Subscribe(&Fish(), [&](float life, float) { bannerLife = life; });
    Hit(20);
    EXPECT_EQ(defeats, 1);
    EXPECT_TRUE(Boss().encounterEnded);
    // The blow of 20 exceeds the life of 15, yet the banner must be told 0 and not a negative
    // life.
    EXPECT_FLOAT_EQ(bannerLife, 0);
    // A second call, as from another report of the same death, must not announce the defeat again.
    Boss().OnDeath();
    EXPECT_EQ(defeats, 1);
}

}  // namespace
}  // namespace kelvarra
