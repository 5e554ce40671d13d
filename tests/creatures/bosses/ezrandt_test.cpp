/*
 * Fights Ezrandt through its public calls: StartBoss loads the arena and begins the encounter,
 * StartHunt sets the fight going, and Hit deals damage without anything having to touch it. The
 * fixture listens to the boss's events and keeps the last life reported and the number of defeats.
 * Together with the boss's state these show how hits lead to hunting, to flight at a new phase and
 * to a single defeat.
 */
#include "creatures/bosses/ezrandt.h"

#include "core/settings/game_settings.h"
#include "creatures/ai/creature_ai.h"
#include "creatures/ai/creature_behaviour.h"
#include "creatures/life/creature_life.h"
#include "levels/gimmicks/force_manipulator.h"
#include "support/arena_test.h"

namespace kelvarra {
namespace {

/// Ezrandt of 10 life, a wild fish far above Pip, with a lure of its own.
class EzrandtTest : public ArenaTest {
protected:
    // Writes the boss as a resource that the scene in StartBoss names, so it must exist before the
    // first load. Its life of 10 is what the sums in the tests start from.
    EzrandtTest() {
        Write("test/ezrandt", R"(
extends: test/dummy
name: Ezrandt
Animator:
  controller:
    extends: animations/swimmer
    triggers: [Reset, Swim, Attack, Bite, Dash, Spin, Jump, Bounce, Stick, Talk, Happy, Puff, Shell In, Shell Out,
               EncounterStarted, Defeated]
    booleans: [Charge, Charging, IsCharging, Propell, Open, consuming, IsGrabing, IsGrabbing, isPuffed, Shelled, Floating,
               FightStarted]
CreatureAI: {activeBehavior: FishIdle, idleBehavior: FishIdle, seekingBehavior: FishSeeking, fleeingBehavior: FishFleeing,
             actionLocked: true, viewRadius: 1}
FishIdle:
FishSeeking: {duration: 100}
FishFleeing: {duration: 100}
Ezrandt:
  ai: .
  animator: .
  intro: Boss Banner/BossIntro
  backgroundMusic: music/boss
  deathEffect: effects/creature_death
  totalLife: 10
  orb: Lure/CreatureLife
  angler: Lure/ForceManipulator
  onDamaged: Boss Banner/BossIntro.UpdateLife
children:
  - name: Lure
    at: [3, 1]
    CircleCollider: {radius: 0.3, trigger: true}
    CreatureLife: {maxLife: 1, scorePoints: 40}
    ForceManipulator: {force: [5, 8], radius: 10, isActive: false}
)");
    }

    void StartBoss(bool hardMode = false) {
        // Hard mode is set by a hook that runs before loading, so the boss already finds it when
        // it is set up.
        beforeLoading = [hardMode] { GameSettings::SetHardMode(hardMode); };
        StartArena("- {use: interface/boss_banner}\n- {use: test/ezrandt, at: [0, 80]}");
        Fish().life->invincible = true;
        Boss().onDamaged.Subscribe(&Fish(), [this](float life, float) { bannerLife = life; });
        Boss().onDefeated.Subscribe(&Fish(), [this] { ++defeats; });
        Boss().StartEncounter();
    }

    void StartHunt() {
        Boss().ActivateCreature();
        // A failed assertion leaves only this helper, and the calling test carries on.
        ASSERT_TRUE(RunUntil([] { return Boss().fightStarted; }, 2));
    }

    static Ezrandt& Boss() { return The<Ezrandt>("Ezrandt"); }
    static CreatureState State() { return Boss().ai->GetState(); }
    static void Hit(float damage) { Boss().TakeDamage(Hazard(damage)); }

    // No hit in these tests leaves a life of -1, so this value means that no damage has been
    // reported.
    float bannerLife = -1;
    int defeats = 0;
};

TEST_F(EzrandtTest, HitsBeforeTheHuntOnlyLowerItsLife) {
    StartBoss();
    Hit(5);
    EXPECT_FLOAT_EQ(Boss().totalLife, 5);
    EXPECT_EQ(Boss().currentPhase, Phase::First);
    // The life has dropped from 10 to 5, but without a report and without a change of phase.
    EXPECT_FLOAT_EQ(bannerLife, -1);
}

TEST_F(EzrandtTest, ItHuntsWhenHitAndFleesForAWhileAtEachNewPhase) {
    StartBoss();
    StartHunt();
    // Put back to idle, so that the Seeking below can only come from the hit.
    Boss().ai->SetState(CreatureState::Idle);
    Hit(1);
    EXPECT_EQ(State(), CreatureState::Seeking);

    // 10 - 1 - 4 leaves 5, half its life, which begins the second phase. The next hit takes it to
    // 4 and must not cut the flight short.
    Hit(4);
    EXPECT_EQ(Boss().currentPhase, Phase::Second);
    EXPECT_FLOAT_EQ(Boss().totalLife, 5);
    EXPECT_EQ(State(), CreatureState::Fleeing);
    Hit(1);
    EXPECT_EQ(State(), CreatureState::Fleeing);
    EXPECT_FLOAT_EQ(bannerLife, 4);

    RunFor(Boss().shieldDuration + 0.5f);
    EXPECT_EQ(State(), CreatureState::Seeking);
}

TEST_F(EzrandtTest, ItIsBeatenOnceAndItsLureGoesWithIt) {
    StartBoss();
    StartHunt();
    Hit(20);
    ASSERT_TRUE(Boss().IsDefeated());
    RunFrames(2);
    EXPECT_FALSE(Boss().orb);
    EXPECT_TRUE(Boss().ai->actionLocked);
    // A beaten boss takes no more damage: its life stays at the 10 - 20 = -10 of the first blow
    // instead of falling to -30.
    Hit(20);
    RunFor(3);
    EXPECT_EQ(defeats, 1);
    EXPECT_FLOAT_EQ(Boss().totalLife, -10);
}

// Life grows from 10 to 50 and the lure's lower force from 5 to 25, both fivefold. The phases then
// begin at 30 and 15, which is 60 and 30 percent of the new life.
TEST_F(EzrandtTest, HardModeStrengthensItAndItsLure) {
    StartBoss(true);
    EXPECT_FLOAT_EQ(Boss().totalLife, 50);
    EXPECT_FLOAT_EQ(Boss().maxLife, 50);
    EXPECT_FLOAT_EQ(Boss().secondPhaseLife, 30);
    EXPECT_FLOAT_EQ(Boss().thirdPhaseLife, 15);
    EXPECT_FLOAT_EQ(Boss().angler->force.rangeStart, 25);
    EXPECT_FLOAT_EQ(Boss().ai->seekingBehavior->actionTime, 0.35f);
}

}  // namespace
}  // namespace kelvarra
