/*
 * Checks the dash and the spin, and the holds behind paralysis and changes of speed, for the
 * player's fish and for wild ones. The tests activate an ability directly, let time run and look
 * at the fish; ExpectRestored gathers the traits that have to be back to normal once nothing is in
 * force. Overlap is the recurring theme: what ends first must leave alone what something else
 * still keeps up.
 */
#include "engine/data/resources.h"
#include "engine/graphics/particles/particle_emitter.h"
#include "player/abilities/dash.h"
#include "player/ability_holds.h"
#include "player/input_controller.h"
#include "support/arena_test.h"

namespace kelvarra {
namespace {

class AbilityTest : public ArenaTest {
protected:
    static Ability& Shipped(const std::string& name) { return Resources::Load<Ability>("abilities/" + name); }

    static void ExpectRestored(const Player& fish) {
        EXPECT_TRUE(fish.life->IsDamageable());
        EXPECT_TRUE(fish.biteAttack->sizeDoesMatter);
        EXPECT_EQ(fish.biteAttack->attackType, DamageType::Light);
        EXPECT_FALSE(fish.biteAttack->OnAttackHit.HasSubscribers());
        EXPECT_FALSE(fish.ps->IsEmitting());
        EXPECT_FALSE(fish.spinAttack->Object().IsActiveSelf());
    }
};

TEST_F(AbilityTest, EachRankOfDashCarriesFurther) {
    StartArena();
    for (const auto [rank, distance] : {std::pair{"dash#rank1", 14}, {"dash#rank2", 17}, {"dash#rank3", 20}}) {
        // Measured afresh in each pass, because a dash starts where the last one left the fish.
        const float start = Fish().Position().x;
        Shipped(rank).Activate(Fish());
        RunFor(3);
        EXPECT_NEAR(Fish().Position().x - start, distance, 0.6) << rank;
        ExpectRestored(Fish());
    }
}

TEST_F(AbilityTest, ADashBitesAndStunsAnArmouredGiantUnharmed) {
    StartArena("- {use: test/dummy, at: [14, 0], scale: 4, rotation: 180, CreatureLife: {armorType: Medium}}");
    Shipped("dash#rank3").Activate(Fish());
    RunFor(0.5f);
    EXPECT_LT(Wild().life->Life(), 100);
    EXPECT_TRUE(Wild().actionLocked);
    EXPECT_FALSE(Fish().playerLife->hasTakenDamage);
    RunFor(2);
    EXPECT_FALSE(Wild().actionLocked);
}

TEST_F(AbilityTest, OverlappingUsesLastUntilTheLaterEnds) {
    StartArena();
    const auto useBoth = [] {
        Shipped("dash#rank3").Activate(Fish());
        Shipped("spin#rank3").Activate(Fish());
    };
    useBoth();
    RunFor(0.4f);
    useBoth();
    RunFor(0.4f);
    // The second uses began at 0.4 seconds and are over by 1.2, so a use lasts no longer than 0.8.
    // The first ones have therefore run out by now, at 0.8, and their end must not undo what the
    // second ones still hold.
    EXPECT_FALSE(Fish().life->IsDamageable());
    EXPECT_FALSE(Fish().biteAttack->sizeDoesMatter);
    EXPECT_TRUE(Fish().spinAttack->IsRunning());
    RunFor(0.4f);
    ExpectRestored(Fish());
}

TEST_F(AbilityTest, AFrenzyThatBeginsDuringADashKeepsItsBite) {
    StartArena();
    Shipped("dash#rank2").Activate(Fish());
    // The frenzy starts with the dash still on, so the dash ends inside it. Were the dash to put
    // back the bite it had found, the fish would bite lightly in the middle of its frenzy.
    Fish().StartFrenzy();
    RunFor(1);
    Shipped("dash#rank2").Activate(Fish());
    EXPECT_EQ(Fish().biteAttack->attackType, DamageType::Heavy);
    RunFor(1);
    EXPECT_TRUE(Fish().ps->IsEmitting());
    Fish().StopFrenzy();
    RunFrames(1);
    ExpectRestored(Fish());
}

TEST_F(AbilityTest, AWildDashGivesWarningAndThenBitesWhateverTheSize) {
    StartArena("- {use: test/dummy, at: [-10, 0]}");
    const Ability& dash = Shipped("dash#rank1");
    dash.Activate(Wild());
    // 0.1 seconds before the charge is over the creature is locked but has not moved; the second
    // that follows leaves room for the dash and the bite.
    RunFor(dash.chargeTime - 0.1f);
    EXPECT_TRUE(Wild().actionLocked);
    EXPECT_NEAR(Wild().Position().x, -10, 0.01);
    RunFor(1);
    EXPECT_FALSE(Wild().actionLocked);
    EXPECT_TRUE(Fish().playerLife->hasTakenDamage);
    EXPECT_TRUE(Wild().biteAttack->sizeDoesMatter);
}

TEST_F(AbilityTest, ASpinHitsAllRoundForEitherUser) {
    StartArena(R"(
- {use: test/dummy, name: Behind, at: [-7, 0], scale: 3, rotation: 180}
- {use: test/dummy, name: Spinner, at: [0, -3.6], CreatureAI: {spinAttack: ./Spin},
   children: [{use: creatures/parts/spin_attack, BiteAttack: {damage: 1}}]})");
    Shipped("spin#rank1").Activate(Wild("Spinner"));
    RunFor(0.6f);
    EXPECT_TRUE(Fish().playerLife->hasTakenDamage);
    EXPECT_FALSE(Wild("Spinner").spinAttack->IsRunning());
    EXPECT_NEAR(Wild("Spinner").Position().x, 0, 0.01);

    Shipped("spin#rank1").Activate(Fish());
    RunFor(0.6f);
    EXPECT_LT(Wild("Behind").life->Life(), 100);
    EXPECT_GT(Fish().Position().x, 3);
}

TEST_F(AbilityTest, ParalysisAndChangesOfSpeedOverlapCleanly) {
    StartArena("- {use: test/dummy, at: [0, 10]}");
    const auto afflict = [] { return Paralysed(Fish()) + Paralysed(Wild()) + SpeedModifier(Wild(), -30); };
    Hold first = afflict();
    Hold second = afflict();
    // Each hold takes off 30: two of them leave 50 and releasing one gives 80, so the speed
    // without either is 110.
    EXPECT_EQ(Wild().movementSpeed.GetValue(), 50);
    first.Release();
    EXPECT_FALSE(Fish().inputController->IsEnabled());
    EXPECT_FALSE(Wild().biteAttack->isActive);
    EXPECT_EQ(Wild().movementSpeed.GetValue(), 80);
    second.Release();
    EXPECT_TRUE(Fish().inputController->IsEnabled());
    EXPECT_TRUE(Wild().biteAttack->isActive);
    EXPECT_FALSE(Wild().actionLocked);
}

}  // namespace
}  // namespace kelvarra
