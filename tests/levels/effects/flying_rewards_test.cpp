/*
 * Plays the coin effect and a particle attraction in live scenes, to check that particles scatter
 * first and pay off when they arrive.
 */
#include "creatures/behaviours/wild_test.h"
#include "engine/graphics/particles/particle_emitter.h"
#include "levels/effects/effect_manager.h"
#include "levels/effects/gold_coin_effect.h"
#include "ui/hud/meters/score_gui.h"

namespace kelvarra {
namespace {

using FlyingRewardsTest = WildTest;

TEST_F(FlyingRewardsTest, CoinsScatterThenFlyToTheScoreCounterAndPunchIt) {
    StartWater(R"(
- name: Interface
  Canvas:
  ScoreGUI: {iconTransform: Icon, scoreText: Icon}
  children: [{name: Icon, at: [400, 300], Label: {text: "0"}}])");
    EffectManager::Instance().goldEffect->StartEffect({0, 0}, 5);
    auto& coins = The<ParticleEmitter>("gold_coins");
    RunFor(0.5f);
    EXPECT_EQ(coins.Particles().size(), 5u);
    // Still no punch half a second in, with the five coins out: the tween has to come from their
    // arrival, not from the start of the effect.
    EXPECT_FALSE(Tween::IsAnyPlaying(Named("Interface/Icon")));

    EXPECT_TRUE(RunUntil([&] { return !coins.Object().IsActive(); }, 1));
    EXPECT_TRUE(Tween::IsAnyPlaying(Named("Interface/Icon")));
}

TEST_F(FlyingRewardsTest, EachAttractedParticleIsWorthAPoint) {
    StartWater(R"(
- at: [20, 10]
  ParticleEmitter: {sprites: icons/coin, bursts: 4, radius: 3, lifetime: 5, collidesWith: Player}
  ParticleAttraction: {target: Pip})");
    RunFor(1);
    // The 4 in bursts gives 4 particles, hence 4 points.
    EXPECT_EQ(Player::GetScore(), 4);
}

}  // namespace
}  // namespace kelvarra
