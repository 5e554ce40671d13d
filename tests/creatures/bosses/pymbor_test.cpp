/*
 * Runs the boss in a simulated arena and checks its phases, shell, defeat and hard mode through
 * its public state. StartFight loads the arena and waits until the boss reports that the fight has
 * started; the tests then deal damage with Hit. A hit that reaches a threshold sends the boss into
 * its shell, so a test waits for the shell to end before it hits again. Simulated time passes in
 * the RunFor, RunFrames and RunUntil calls, which makes the order of hits and waits part of what
 * is checked.
 */
#include "creatures/bosses/pymbor.h"

#include "core/settings/game_settings.h"
#include "creatures/ai/creature_ai.h"
#include "creatures/attacks/contact_attacks.h"
#include "creatures/behaviours/ability_seeking.h"
#include "creatures/life/creature_life.h"
#include "engine/animation/animator.h"
#include "support/arena_test.h"

namespace kelvarra {
namespace {

class PymborTest : public ArenaTest {
protected:
    /// Pymbor, woken and fighting, far enough from the fish that nothing touches it by itself.
    void StartFight(bool hardMode = false) {
        // Set before StartArena, because the boss takes its hard mode values while the arena
        // loads. The flag is captured by value, since the stored lambda outlives this call.
        beforeLoading = [hardMode] { GameSettings::SetHardMode(hardMode); };
        StartArena(R"(
- {use: interface/boss_banner}
- name: Pymbor
  use: bosses/pymbor
  at: [0, 80]
  Pymbor: {intro: Boss Banner/BossIntro, enableObjects: [Extra]}
  with: {Mouth: {BiteAttack: {damage: 8}}}
- {name: Extra, at: [0, -80]})");
        Boss().onDefeated.Subscribe(&Fish(), [this] { ++defeats; });
        Boss().StartEncounter();
        ASSERT_TRUE(RunUntil([] { return Boss().fightStarted; }, 8));
    }

    static Pymbor& Boss() { return The<Pymbor>("Pymbor"); }
    static void Hit(float damage) { Boss().TakeDamage(Hazard(damage)); }
    /// Lets the shell that has just begun run out.
    void AwaitShell() {
        // The wait ends when InsideShell drops, so a hit that opens a shell has to come first;
        // otherwise there is nothing to wait for.
        ASSERT_TRUE(RunUntil([] { return !Boss().animator->GetBool("InsideShell"); }, 40));
    }

    int defeats = 0;
};

// Life starts at 300. 300 - 1000 is held at 200 and 200 - 1000 at 100, but no threshold lies below
// the third phase, so 100 - 1000 gives -900 and defeat: life is not held at zero.
TEST_F(PymborTest, EveryPhaseIsFoughtAndOnlyTheThirdCanEnd) {
    StartFight();
    struct Step {
        float damage;
        Phase phase;
        float life;
        bool defeated;
    };
    // Each hit would take more than all that is left: it stops at the next threshold.
    for (const Step& step : {Step{1000, Phase::Second, 200, false}, Step{1000, Phase::Third, 100, false},
                             Step{1000, Phase::Third, -900, true}}) {
        SCOPED_TRACE(static_cast<int>(step.phase));
        Hit(step.damage);
        EXPECT_EQ(Boss().currentPhase, step.phase);
        EXPECT_FLOAT_EQ(Boss().totalLife, step.life);
        EXPECT_EQ(Boss().IsDefeated(), step.defeated);
        if (!step.defeated) AwaitShell();
    }
}

// 300 - 150 is held at 200 and 200 - 150 at 100; the last hit then lands exactly on 0, which
// already counts as defeat.
TEST_F(PymborTest, ABeatenBossIsBeatenOnce) {
    StartFight();
    Hit(150);
    AwaitShell();
    Hit(150);
    AwaitShell();
    Hit(100);
    ASSERT_TRUE(Boss().IsDefeated());
    // Its fall is seen slowly for a moment.
    EXPECT_LT(Time::Scale(), 1);
    RunFrames(2);
    EXPECT_FALSE(Named("Pymbor/Head").IsActive());
    EXPECT_TRUE(Boss().animator->IsIn("beaten"));

    RunFor(2);
    EXPECT_EQ(Time::Scale(), 1);
    Hit(100);
    Hit(100);
    RunFor(1);
    EXPECT_EQ(defeats, 1);
    EXPECT_FLOAT_EQ(Boss().totalLife, 0);
    EXPECT_EQ(Boss().currentPhase, Phase::Third);
}

// The first hit comes before the encounter and the second one second into it, with the intro still
// playing. StartFight is not used, as it would wait until hits count.
TEST_F(PymborTest, HitsBeforeItIsAwakeAreIgnored) {
    StartArena(R"(
- {use: interface/boss_banner}
- {name: Pymbor, use: bosses/pymbor, at: [0, 80], Pymbor: {intro: Boss Banner/BossIntro}})");
    Hit(100);
    Boss().StartEncounter();
    RunFor(1);
    Hit(100);
    EXPECT_FLOAT_EQ(Boss().totalLife, 300);
    EXPECT_EQ(Boss().currentPhase, Phase::First);
}

// The count is the whole intervals that fit into 10 s, plus one: 10 / 6 gives 1 + 1 = 2 and 10 / 4
// gives 2 + 1 = 3. Halved to 3 and 2 s, they give 3 + 1 = 4 and 5 + 1 = 6.
TEST_F(PymborTest, InItsShellItCannotBeBittenAndBouncesOnceMoreThanItsIntervalsFit) {
    struct Case {
        bool hardMode;
        int bouncesInSecondShell;
        int bouncesInThirdShell;
    };
    // With a shield time of 10 s: intervals of 6 and 4 s, halved in hard mode.
    for (const Case& with : {Case{false, 2, 3}, Case{true, 4, 6}}) {
        SCOPED_TRACE(with.hardMode);
        StartFight(with.hardMode);
        // It leaps at the fish, which must live to see the end.
        Fish().life->invincible = true;
        ASSERT_FLOAT_EQ(Boss().shieldDuration, 10);
        for (const int expected : {with.bouncesInSecondShell, with.bouncesInThirdShell}) {
            // A hit for the whole remaining life still stops at the next threshold, so it opens
            // the next shell in either mode.
            Hit(Boss().totalLife);
            RunFrames(2);
            EXPECT_FALSE(Boss().head->IsDamageable());
            EXPECT_TRUE(Boss().collisionAttack->IsEnabled());
            int bounces = 0;
            bool wasBouncing = false;
            ASSERT_TRUE(RunUntil(
                [&] {
                    const bool isBouncing = Boss().animator->IsIn("bounce");
                    // Adds one on the frame that enters the state, however many frames the bounce
                    // lasts.
                    bounces += isBouncing && !wasBouncing;
                    wasBouncing = isBouncing;
                    return !Boss().animator->GetBool("InsideShell");
                },
                40));
            EXPECT_EQ(bounces, expected);
            RunFor(1);
            EXPECT_TRUE(Boss().head->IsDamageable());
            EXPECT_FALSE(Boss().collisionAttack->IsEnabled());
            EXPECT_FALSE(Boss().ai->actionLocked);
        }
    }
}

// Life and thresholds grow fivefold, from 300, 200 and 100 to 1500, 1000 and 500, but the bite
// only threefold, from 8 to 24.
TEST_F(PymborTest, HardModeStrengthensItAndBringsItsExtras) {
    for (const bool hardMode : {false, true}) {
        SCOPED_TRACE(hardMode);
        StartFight(hardMode);
        const float times = hardMode ? 5 : 1;
        EXPECT_FLOAT_EQ(Boss().totalLife, 300 * times);
        EXPECT_FLOAT_EQ(Boss().maxLife, 300 * times);
        EXPECT_FLOAT_EQ(Boss().secondPhaseLife, 200 * times);
        EXPECT_FLOAT_EQ(Boss().thirdPhaseLife, 100 * times);
        EXPECT_FLOAT_EQ(The<BiteAttack>("Pymbor/Mouth").damage, hardMode ? 24 : 8);
        EXPECT_EQ(bool(Boss().ai->seekingBehavior.As<AbilitySeeking>()->primary), hardMode);
        EXPECT_EQ(Named("Extra").IsActive(), hardMode);
    }
}

}  // namespace
}  // namespace kelvarra
