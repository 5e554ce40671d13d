/*
 * Checks the boss's phases, defeat, fragment drops and hard mode on a small template written by
 * the fixture, so the numbers do not depend on the shipped boss. StartFight loads that template,
 * starts the encounter and listens to the damage and defeat events, whose results land in
 * bannerLife and defeats. The tests hit without waiting in between, as hits count from the start
 * here.
 */
#include "creatures/bosses/thorvane.h"

#include "core/settings/game_settings.h"
#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "support/arena_test.h"

namespace kelvarra {
namespace {

/// Thorvane of 15 life, with its thresholds at 10 and 5, five fragment icons and a wall behind it.
class ThorvaneTest : public ArenaTest {
protected:
    // The template has to be written before StartArena refers to it by name.
    ThorvaneTest() {
        Write("test/thorvane", R"(
name: Thorvane
Animator: {controller: {triggers: [Damaged], booleans: [EncounterStarted, IsDefeated, Shielded], integers: [Phase], states: {idle: {}}}}
Thorvane:
  animator: .
  intro: Boss Banner/BossIntro
  backgroundMusic: music/boss
  totalLife: 15
  shieldDuration: 2
  invisibleWall: Wall
  droppedStarFragmentColor: ffd23f
  starFragments: [Icons/I1, Icons/I2, Icons/I3, Icons/I4, Icons/I5]
  onDamaged: Boss Banner/BossIntro.UpdateLife
children:
  - {name: Wall, BoxCollider: {size: [2, 20]}}
  - name: Icons
    children:
      - {SpriteRenderer: {sprite: particles/dot}, each: [{name: I1}, {name: I2}, {name: I3}, {name: I4}, {name: I5}]}
)");
    }

    void StartFight(bool hardMode = false) {
        beforeLoading = [hardMode] { GameSettings::SetHardMode(hardMode); };
        StartArena("- {use: interface/boss_banner}\n- {use: test/thorvane, at: [0, 100]}");
        Boss().StartEncounter();
        Boss().onDamaged.Subscribe(&Fish(), [this](float life, float) { bannerLife = life; });
        Boss().onDefeated.Subscribe(&Fish(), [this] { ++defeats; });
        RunFrames(2);
    }

    static Thorvane& Boss() { return The<Thorvane>("Thorvane"); }
    static void Hit(float damage) { Boss().TakeDamage(Hazard(damage)); }

    // Starts at a value that no case expects, so a damage event that never came shows up as a
    // mismatch.
    float bannerLife = -1;
    int defeats = 0;
};

// One hit may pass both thresholds: 15 - 12 = 3 skips the second phase and is held at 5. With hits
// of 5 and 6, 10 - 6 = 4 is held at 5 as well, while 12 and 1 give 5 - 1 = 4, since the third
// phase holds nothing.
TEST_F(ThorvaneTest, ItsPhasesOnlyMoveForwardAndEachBeginsAtItsThreshold) {
    struct Case {
        std::vector<float> hits;
        Phase phase;
        float life;
    };
    // The last: a hit in the third phase, which is below the second's threshold too, leaves it in the third.
    for (const Case& with : {Case{{4}, Phase::First, 11}, Case{{5}, Phase::Second, 10}, Case{{12}, Phase::Third, 5},
                             Case{{5, 6}, Phase::Third, 5}, Case{{12, 1}, Phase::Third, 4}}) {
        // Gives each case its own number: hits of 5 and 6 trace as 205, a single 5 as 105.
        SCOPED_TRACE(with.hits.size() * 100 + with.hits.front());
        StartFight();
        for (const float damage : with.hits) Hit(damage);
        EXPECT_EQ(Boss().currentPhase, with.phase);
        EXPECT_FLOAT_EQ(Boss().totalLife, with.life);
        EXPECT_FLOAT_EQ(bannerLife, with.life);
    }
}

TEST_F(ThorvaneTest, ItIsBeatenOnce) {
    StartFight();
    Hit(12);
    Hit(5);
    ASSERT_TRUE(Boss().IsDefeated());
    EXPECT_TRUE(Boss().animator->GetBool("IsDefeated"));
    EXPECT_FALSE(Named("Thorvane/Wall").IsActive());
    Hit(5);
    Hit(5);
    EXPECT_EQ(defeats, 1);
    EXPECT_FLOAT_EQ(Boss().totalLife, 0);
}

TEST_F(ThorvaneTest, AtMostFiveFragmentsDropAndEachColoursItsIcon) {
    StartFight();
    for (int i = 0; i < 7; ++i) Boss().DropStarfragment(*Fish().life);
    EXPECT_EQ(Boss().starFragmentsDropped, 5);
    EXPECT_EQ(The<SpriteRenderer>("Icons/I5").color, Boss().droppedStarFragmentColor);
    // Rules out white as the drop colour, which would prove little on an icon that was white from
    // the start.
    EXPECT_NE(Boss().droppedStarFragmentColor, Color::White());
}

// Fivefold life is 75, with thresholds at 50 and 25. 75 - 25 = 50 begins the second phase, which
// an unscaled threshold of 10 would not do.
TEST_F(ThorvaneTest, HardModeMultipliesItsLifeAndThresholds) {
    StartFight(true);
    EXPECT_FLOAT_EQ(Boss().totalLife, 75);
    EXPECT_FLOAT_EQ(Boss().maxLife, 75);
    Hit(25);
    EXPECT_EQ(Boss().currentPhase, Phase::Second);
    EXPECT_FLOAT_EQ(Boss().totalLife, 50);
}

}  // namespace
}  // namespace kelvarra
