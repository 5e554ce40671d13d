#include "creatures/bosses/rizuriv.h"

#include "core/settings/game_settings.h"
#include "creatures/ai/creature_ai.h"
#include "creatures/attacks/bite_attack.h"
#include "creatures/behaviours/ability_seeking.h"
#include "creatures/bosses/rizuriv_life.h"
#include "creatures/hazards/mine_life.h"
#include "engine/physics/colliders.h"
#include "support/arena_test.h"

namespace kelvarra {
namespace {

class RizurivTest : public ArenaTest {
protected:
    /// Rizuriv, risen and hunting, well above the fish; a mine lies far below, and spots wait along the trench.
    void StartHunt(bool hardMode = false) {
        beforeLoading = [hardMode] { GameSettings::SetHardMode(hardMode); };
        StartArena(R"(
- {use: interface/boss_banner}
- name: Rizuriv
  use: bosses/rizuriv
  at: [0, 120]
  Rizuriv: {bossIntro: Boss Banner/BossIntro, leftWall: Wall, enableObjects: [Extra], hmLife: 2, hmDamage: 30,
            spawnPositions: [Spot 1, Spot 2, Spot 3]}
  RizurivLife: {maxLife: 4}
  with: {Mouth: {BiteAttack: {damage: 12}}}
- {name: Wall, at: [-200, 0]}
- {name: Spot 1, at: [-80, 0]}
- {name: Spot 2, at: [-60, 0]}
- {name: Spot 3, at: [100, 0]}
- {name: Extra, at: [0, -80]}
- {name: Mine, use: hazards/mine, at: [0, -300]})");
        Fish().life->invincible = true;
        Boss().onDefeated.Subscribe(&Fish(), [this] { ++defeats; });
        Boss().StartEncounter();
        ASSERT_TRUE(RunUntil([] { return !Boss().ai->actionLocked; }, 5));
    }

    static Rizuriv& Boss() { return The<Rizuriv>("Rizuriv"); }
    static RizurivLife& Life() { return *Boss().life; }
    static Attack& Mine() { return The<Attack>("Mine"); }
    /// Lets the hit window close, so that the next hit is weighed by its kind alone.
    void Rest() { RunFor(Life().damageInterval + 0.1f); }

    int defeats = 0;
};

TEST(RizurivLifeArmor, AcceptsWhatSharesABitOfItsKind) {
    using enum DamageType;
    struct Row {
        DamageType armor;
        bool light, medium, heavy, wall;
    };
    for (const Row& row : {Row{Light, true, false, true, false}, Row{Medium, false, true, true, false},
                           Row{Heavy, true, true, true, false}, Row{Wall, false, false, false, true}}) {
        SCOPED_TRACE(static_cast<int>(row.armor));
        EXPECT_EQ(RizurivLife::ArmorAccepts(row.armor, Light), row.light);
        EXPECT_EQ(RizurivLife::ArmorAccepts(row.armor, Medium), row.medium);
        EXPECT_EQ(RizurivLife::ArmorAccepts(row.armor, Heavy), row.heavy);
        EXPECT_EQ(RizurivLife::ArmorAccepts(row.armor, Wall), row.wall);
    }
}

TEST_F(RizurivTest, OnlyAMineHurtsItForRealAndPutsItToSleepOnce) {
    StartHunt();
    // Whoever asks its life as a plain destructible, as the hit rule does, hears the same: a heavy hide takes a bite.
    Life().armorType = DamageType::Heavy;
    EXPECT_TRUE(static_cast<const Destructible&>(Life()).ArmorLetsThrough(DamageType::Light));
    Life().armorType = DamageType::Medium;
    const float full = Life().Life();
    EXPECT_FALSE(Life().TakeDamage(Hazard(50, DamageType::Light)));
    EXPECT_TRUE(Life().TakeDamage(Hazard(50, DamageType::Heavy)));
    EXPECT_NEAR(Life().Life(), full - 0.33f, 1e-4);
    EXPECT_FALSE(Boss().isSleeping);

    Rest();
    Mine().attackType = DamageType::Heavy;
    ASSERT_TRUE(Life().TakeDamage(Mine()));
    EXPECT_NEAR(Life().Life(), full - 1.33f, 1e-4);
    EXPECT_TRUE(Boss().isSleeping);
    EXPECT_FALSE(Boss().mouth->IsEnabled());
    EXPECT_TRUE(Boss().ai->actionLocked);
    EXPECT_TRUE(Named("Rizuriv/Asleep").IsActive());

    // A second blast while it sleeps still tells, but the sleep ends when the first would have ended it.
    RunFor(Boss().sleepDuration - 1.5f);
    ASSERT_TRUE(Life().TakeDamage(Mine()));
    EXPECT_NEAR(Life().Life(), full - 2.33f, 1e-4);
    RunFor(2);
    EXPECT_FALSE(Boss().isSleeping);
    EXPECT_TRUE(Boss().mouth->IsEnabled());
    EXPECT_FALSE(Boss().ai->actionLocked);
    EXPECT_FALSE(Named("Rizuriv/Asleep").IsActive());
}

TEST_F(RizurivTest, AMineGoingOffBesideItTakesAWholePoint) {
    StartHunt();
    Boss().ai->actionLocked = true;
    // As the minefield's mines are set: a blow that its hide lets through.
    Mine().attackType = DamageType::Heavy;
    MineLife& mine = The<MineLife>("Mine");
    // Near enough to the fish that it stays where it is.
    Boss().Object().SetPosition({0, 60});
    mine.Object().SetPosition(Boss().Position() + Vec2(0, -6));
    mine.StartRoutine(mine.StartTimer());
    ASSERT_TRUE(RunUntil([] { return Boss().isSleeping; }, 6));
    EXPECT_FLOAT_EQ(Life().Life(), Life().MaxLife() - 1);
}

TEST_F(RizurivTest, ABeatenLeviathanIsBeatenOnce) {
    StartHunt();
    Mine().attackType = DamageType::Heavy;
    while (!Boss().encounterEnded) {
        ASSERT_TRUE(Life().TakeDamage(Mine(), true));
        RunFrames(1);
    }
    EXPECT_EQ(defeats, 1);
    EXPECT_TRUE(Boss().IsDefeated());
    EXPECT_TRUE(Boss().ai->actionLocked);
    EXPECT_FALSE(Boss().mouth->IsEnabled());
    EXPECT_TRUE(Named("Rizuriv/Asleep").IsActive());

    // It sleeps for good: blasts and bites on what is left wake it no more, end nothing again, and take nothing.
    const float left = Life().Life();
    EXPECT_FALSE(Life().IsDamageable());
    EXPECT_FALSE(Life().TakeDamage(Mine(), true));
    Life().Destroyed(Mine());
    EXPECT_FALSE(Life().TakeDamage(Hazard(50, DamageType::Heavy), true));
    RunFor(Boss().sleepDuration + 1);
    EXPECT_EQ(Life().Life(), left);
    EXPECT_EQ(defeats, 1);
    EXPECT_TRUE(Boss().ai->actionLocked);
    EXPECT_FALSE(Boss().mouth->IsEnabled());
}

TEST_F(RizurivTest, FarFromTheFishItComesBackAtTheNearestSpotThatIsFarEnough) {
    StartHunt();
    Boss().ai->actionLocked = true;
    Fish().Object().SetPosition({0, 0});
    struct Case {
        Vec2 from;
        Vec2 to;
    };
    // The fish is 200 from the wall; spots are 120, 140 and 300 from it.
    for (const Case& move : {
             Case{{-200 + 50, 130}, {-60, 0}},  // behind: spot 2, 60 behind the fish, beats spot 1, 80 behind
             Case{{240, 20}, {100, 0}},         // ahead: spot 3, 100 ahead
             Case{{-50, 60}, {-50, 60}},        // within reach: it stays
             Case{{-105, -20}, {-105, -20}},    // the spot would be within 50 of it: it stays
         }) {
        SCOPED_TRACE(move.from.x);
        Boss().Object().SetPosition(move.from);
        Boss().SpawnCloserToTarget();
        EXPECT_NEAR(Boss().Position().x, move.to.x, 1e-3);
        EXPECT_NEAR(Boss().Position().y, move.to.y, 1e-3);
    }
}

TEST_F(RizurivTest, HardModeSetsItsLifeAndBiteAndShortensItsSleep) {
    for (const bool hardMode : {false, true}) {
        SCOPED_TRACE(hardMode);
        StartHunt(hardMode);
        EXPECT_FLOAT_EQ(Life().MaxLife(), hardMode ? 2 : 4);
        EXPECT_FLOAT_EQ(Life().Life(), Life().MaxLife());
        EXPECT_FLOAT_EQ(The<BiteAttack>("Rizuriv/Mouth").damage, hardMode ? 30 : 12);
        EXPECT_FLOAT_EQ(Boss().sleepDuration, hardMode ? 5.f / 3 : 5);
        EXPECT_EQ(bool(Boss().ai->seekingBehavior.As<AISeeking>()->secondary), hardMode);
        EXPECT_EQ(Named("Extra").IsActive(), hardMode);
    }
}

}  // namespace
}  // namespace kelvarra
