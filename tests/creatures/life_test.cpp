/*
 * Checks how creatures, a shield and the player accept, refuse and spend damage. StartArena builds
 * the level from a YAML fragment, Hazard supplies an attack that is not the player's own, and
 * TakeDamage answers whether the hit counted. Settings such as beforeLoading and withFriend must
 * be assigned before StartArena. An accepted hit normally opens a short window that refuses the
 * next one, so the tests let time run or pass true as the second argument to pierce it.
 */
#include "core/analytics/kv_analytics.h"
#include "core/flow/game_manager.h"
#include "creatures/life/shield_life.h"
#include "engine/graphics/particles/particle_emitter.h"
#include "levels/level_manager.h"
#include "support/arena_test.h"

namespace kelvarra {
namespace {

using LifeTest = ArenaTest;

TEST_F(LifeTest, ArmourTheHitWindowAndInvulnerabilityRefuseAllButAPiercingHit) {
    StartArena("- {use: test/dummy, at: [0, 10], CreatureLife: {armorType: Medium, jellyfishImmunity: true}}");
    CreatureLife& life = *Wild().life;
    EXPECT_FALSE(life.TakeDamage(Hazard(1, DamageType::Light)));
    Attack& blow = Hazard(1, DamageType::Medium);
    // The last argument keeps this hit from opening the window, which is why the next one is
    // accepted at once.
    EXPECT_TRUE(life.TakeDamage(blow, false, 0, false));
    EXPECT_TRUE(life.TakeDamage(blow, false, 2));
    EXPECT_FALSE(life.TakeDamage(blow));
    RunFor(0.25f);
    life.invincible = true;
    EXPECT_FALSE(life.TakeDamage(blow));
    EXPECT_TRUE(life.TakeDamage(Hazard(1), true));
    blow.jellyfishAttack = true;
    // Unlike invincible, the immunity to jellyfish holds even against a piercing hit.
    EXPECT_FALSE(life.TakeDamage(blow, true));
    // Five points of 100 are gone: 1, then 1 + 2 since the third argument adds to the attack's own
    // damage, then the piercing 1.
    EXPECT_EQ(life.Life(), 95);
}

TEST_F(LifeTest, AHitKnocksBackAndHalfLifeIsAnnouncedOnce) {
    StartArena("- {use: test/dummy, at: [0, 10], scale: 2}");
    CreatureLife& life = *Wild().life;
    int announced = 0;
    life.halfLifeEvent.Subscribe(&life, [&] { ++announced; });
    life.TakeDamage(Hazard(50));
    EXPECT_EQ(announced, 0);
    EXPECT_NEAR(life.cRigidbody2D->velocity.y, 10, 0.1);
    // The first 50 points reached exactly half, which is not enough. The 51st announces it and the
    // 52nd must stay quiet.
    life.TakeDamage(Hazard(1), true);
    life.TakeDamage(Hazard(1), true);
    EXPECT_EQ(announced, 1);
}

TEST_F(LifeTest, ADeathHappensOnceAndPaysOnlyIfThePlayerHadAHandInIt) {
    StartArena("- {use: test/dummy, each: [{name: Bitten, at: [0, 10]}, {name: Unlucky, at: [0, 20]}]}");
    int deaths = 0;
    CreatureLife::OnDeath.Subscribe(&Fish(), [&] { ++deaths; });
    Wild("Unlucky").life->TakeDamage(Hazard(100));
    EXPECT_EQ(Player::score, 0);

    // Held as a Ref because the creature is destroyed below, and the Ref must then read as empty.
    const Ref<CreatureLife> bitten = Wild("Bitten").life;
    bitten->TakeDamage(*Fish().biteAttack);
    // The earlier bite is what earns the score, although a hazard deals the final blow.
    EXPECT_TRUE(bitten->TakeDamage(Hazard(100), true));
    EXPECT_FALSE(bitten->TakeDamage(Hazard(100), true));
    bitten->DestroyCreature();
    EXPECT_EQ(Player::score, 3);
    EXPECT_EQ(deaths, 2);
    RunFrames(1);
    EXPECT_FALSE(bitten);
}

TEST_F(LifeTest, AShieldTakesThePlayersHitsAndWearsAway) {
    StartArena("- {name: Shield, ShieldLife: {destroy: false, showLifeEffect: false, ps: .}, ParticleEmitter: {}}");
    ShieldLife& shield = The<ShieldLife>("Shield");
    PlayerLife& life = *Fish().playerLife;
    Fish().shieldLife = shield;
    for (int use = 0; use < 2; ++use) {
        shield.Object().SetActive(true);
        shield.ActivateShield(50, life);
        EXPECT_EQ(shield.ps->rate, 5);
        EXPECT_TRUE(life.TakeDamage(Hazard(5)));
        RunFor(2.5f);
        // One hit of 5 and 2.5 seconds of wear leave 5 of the 50 points.
        EXPECT_EQ(shield.Life(), 5);
        ASSERT_TRUE(RunUntil([&] { return !shield.Object().IsActive(); }, 1));
        EXPECT_FALSE(life.TakeDamage(Hazard(5)));
        RunFor(0.35f);
        EXPECT_TRUE(life.IsDamageable());
        EXPECT_EQ(life.Life(), life.MaxLife());
    }
}

TEST_F(LifeTest, ThePlayerDiesOnceAndIsSafeForAWhileAfterAResurrection) {
    beforeLoading = KVAnalytics::Initialize;
    StartArena("", "canResurrect: false");
    PlayerLife& life = *Fish().playerLife;
    // Leaves half a point, so the player must still be alive until the piercing hit.
    life.TakeDamage(Hazard(life.Life() - 0.5f));
    life.TakeDamage(Hazard(10), true);
    EXPECT_EQ(GameManager::GetGameState(), GameState::GameOver);
    EXPECT_EQ(LevelManager::DeathCount, 1);
    EXPECT_NE(SentAnalytics().find(R"("attacker":"Hazard")"), std::string::npos);

    life.Ressurect();
    EXPECT_EQ(GameManager::GetGameState(), GameState::Active);
    EXPECT_EQ(life.Life(), life.MaxLife());
    RunFor(2.9f);
    EXPECT_FALSE(life.TakeDamage(Hazard(1)));
    RunFor(0.2f);
    // By now 3.1 seconds have passed, so the protection is over. The player's own bite as the
    // attacker is reported as hunger.
    life.TakeDamage(*Fish().biteAttack, false, 1000);
    EXPECT_EQ(LevelManager::DeathCount, 2);
    EXPECT_NE(SentAnalytics().find(R"("attacker":"hunger")"), std::string::npos);
}

TEST_F(LifeTest, WithAFriendHitsCostDoubleAndTheOtherFishTakesTheRest) {
    withFriend = true;
    StartArena("", "canResurrect: false");
    PlayerLife& pip = *Player::GetMainPlayer()->playerLife;
    PlayerLife& buddy = *Player::GetFriendPlayer()->playerLife;
    pip.InitLife(5);
    pip.TakeDamage(Hazard(10));
    // The hit of 10 costs 20, so 5 falls to -15 and the missing 15 are taken from the friend.
    EXPECT_EQ(pip.Life(), -15);
    EXPECT_EQ(buddy.Life(), 15);
    EXPECT_EQ(LevelManager::DeathCount, 0);

    Player::SwitchCharacter(Player::kFriendIndex);
    buddy.TakeDamage(Hazard(10));
    EXPECT_EQ(LevelManager::DeathCount, 1);
    buddy.Ressurect();
    EXPECT_EQ(Player::GetCurrentLife(), Player::GetMaxLife());

    pip.InitLife(5);
    buddy.AddLife(7);
    // The friend is full after the resurrection, so the 7 points go to the other fish: 5 + 7.
    EXPECT_EQ(pip.Life(), 12);
}

}  // namespace
}  // namespace kelvarra
