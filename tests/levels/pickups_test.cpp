/*
 * Sets pickups, containers and spawners into a small level written as text, moves the fish to them
 * and checks what it gains. Placing builds the level, a visit puts the fish at a point and lets
 * time pass there, and entering again reloads the level with settings and saved progress kept.
 * Distances and durations are chosen around the ranges and timers in the placed text, so a change
 * to one usually means a change to the other. Score, gems and life are running totals, so tests
 * read or set them before the pickup is touched.
 */
#include "core/settings/game_settings.h"
#include "core/wallet/currency_manager.h"
#include "creatures/attacks/attack.h"
#include "creatures/life/player_life.h"
#include "engine/graphics/particles/particle_emitter.h"
#include "engine/scene/world.h"
#include "levels/pickups/clam_event.h"
#include "levels/pickups/clam_trigger.h"
#include "levels/pickups/collectable.h"
#include "levels/quests/area_quests.h"
#include "support/placed_test.h"

namespace kelvarra {

namespace {

class PickupsTest : public PlacedTest {
protected:
    // Counts only those still running, so an item that has been taken drops out of the number.
    static int ActiveCollectables() {
        return std::ranges::count_if(World::FindAll<Collectable>(), [](const auto& each) { return each->IsRunning(); });
    }
};

TEST_F(PickupsTest, WhatMouthAndBodyTouchTogetherPaysOnce) {
    Place(R"(
- {use: pickups/coin, at: [20, 0], value: 3}
- {use: pickups/currency_orb, at: [40, 0], reward: rewards/gems#large, key: TEST_ORB}
- {use: pickups/life_up, at: [60, 0], value: 10}
)");
    const int gems = CurrencyManager::Gems();
    Fish().playerLife->SetLife(5);
    // Stops one unit short of each item, where the mouth and the body both reach it. The life
    // shows whether it was paid twice: from 5, one payment of 10 gives 15 and two would give 25.
    for (const float x : {19, 39, 59}) Visit({x, 0});
    EXPECT_EQ(Player::score, 3);
    EXPECT_EQ(CurrencyManager::Gems(), gems + 5);
    EXPECT_EQ(Fish().playerLife->Life(), 15);

    // Hard mode doubles the life gained: 5 plus twice 10 is 25. The orb was claimed under its key,
    // so it must not return with the reloaded level, while the life pickup does.
    GameSettings::SetHardMode(true);
    Enter();
    EXPECT_FALSE(Named("currency_orb").IsActive());
    Fish().playerLife->SetLife(5);
    Visit({59, 0});
    EXPECT_EQ(Fish().playerLife->Life(), 25);
}

TEST_F(PickupsTest, SpeedEndsOnTimeThoughThePickUpHasGone) {
    Place("- {use: pickups/speed_up, at: [20, 0], value: 30, seconds: 2}");
    const int speed = Fish().movementSpeed.GetValue();
    // At 1.8 seconds the boost of 2 seconds is still on although the pickup has gone. Another 0.4
    // takes it to 2.2, past the end, so the timer must not depend on the pickup staying active.
    Visit({19, 0}, 1.8f);
    EXPECT_FALSE(Named("speed_up").IsActive());
    EXPECT_EQ(Fish().movementSpeed.GetValue(), speed + 30);
    RunFor(0.4f);
    EXPECT_EQ(Fish().movementSpeed.GetValue(), speed);
}

TEST_F(PickupsTest, ACharacterOrbMakesFriendsOnBothSidesAndDoesNotComeBack) {
    Write("pal", "Character: {key: pal, modelReference: fish/pip, characterImage: fish/turtle}");
    // Replaces the list of characters with just these two, so the last entry is sure to be the one
    // the orb gives.
    Write("Singletons/CharacterManager", "CharacterManager: {characters: [characters/pip, pal]}");
    Place("- {use: pickups/character_orb, at: [20, 0], character: pal}");
    Visit({20, 0});
    const Character& pal = *CharacterManager::Instance().characters.back();
    EXPECT_TRUE(pal.IsClaimed());
    EXPECT_TRUE(pal.GetFriendProgress("pip"));
    EXPECT_TRUE(Fish().character->GetFriendProgress("pal"));
    // After the reload the fish is still pip: claiming a character does not switch to it.
    Enter();
    EXPECT_EQ(Fish().character->key, "pip");
    EXPECT_FALSE(Named("character_orb").IsActive());
}

TEST_F(PickupsTest, APearlIsCarriedDroppedByAHitAndDeliveredToItsOwnSocket) {
    Place(R"(
- {use: pickups/pearl, at: [20, 0], RigidBody: {gravityScale: 0}}
- {use: pickups/black_socket, at: [50, 0]}
- {use: pickups/socket, at: [80, 0], onPearl: clam_gate/ClamGate.OpenClam}
- {use: pickups/clam_gate, at: [120, 0]}
- {name: Spike, Attack: {damage: 5}}
- {name: Delivery, at: [80, 3], CircleCollider: {radius: 4, trigger: true}, QuestObjectToArea: {key: pearl}}
)");
    SceneObject& pearl = Named("pearl");
    Visit(pearl.Position());
    ASSERT_TRUE(Fish().pearl);

    // The black socket does not take the pearl. It shows its wish while the fish is near and hides
    // it within 3.5 seconds of the fish leaving, and the pearl has to follow the fish all the way.
    Visit({50, 3});
    EXPECT_TRUE(Fish().pearl);
    EXPECT_TRUE(Named("black_socket/Wish").IsActive());
    Visit({50, 25}, 3.5f);
    EXPECT_FALSE(Named("black_socket/Wish").IsActive());
    EXPECT_LT(glm::distance(pearl.Position(), Fish().Position()), 4);

    Fish().playerLife->TakeDamage(The<Attack>("Spike"));
    // A pearl knocked loose cannot be caught again at once. After 1.5 seconds away from it the
    // fish can pick it up.
    Visit(pearl.Position());
    EXPECT_FALSE(Fish().pearl) << "picked up again at once";
    Visit({0, 0}, 1.5f);
    Visit(pearl.Position());
    ASSERT_TRUE(Fish().pearl);

    // The right socket uses up the pearl, hides its wish and opens the gate through its event. The
    // delivery area reaches over the socket, so it must notice the pearl before that is switched
    // off.
    Visit({80, 3}, 1.5f);
    EXPECT_FALSE(Fish().pearl);
    EXPECT_FALSE(pearl.IsActive());
    EXPECT_FALSE(Named("socket/Wish").IsActive());
    EXPECT_FALSE(Named("clam_gate/Bar").IsActive());
    EXPECT_TRUE(The<QuestObjectToArea>("Delivery").IsCompleted()) << "the area at the socket saw it arrive";
}

TEST_F(PickupsTest, ContainersLetTheirItemsOutWhenBroken) {
    Place(R"(
- {use: pickups/chest, at: [30, 0], items: [pickups/coin, pickups/fossil]}
- {use: pickups/amphora, at: [60, 0], chance: 100}
- {name: Hammer, Attack: {damage: 50}}
)");
    The<Destructible>("chest/Box").TakeDamage(The<Attack>("Hammer"));
    RunFor(1);
    EXPECT_EQ(ActiveCollectables(), 2);
    The<Destructible>("amphora/Jar").TakeDamage(The<Attack>("Hammer"));
    RunFor(1);
    // The two items from the chest are still lying there, so the amphora adds five: 2 + 5 = 7.
    EXPECT_EQ(ActiveCollectables(), 7);
}

TEST_F(PickupsTest, TheRewardClamThrowsItsShowerOnceAndEndsWithTheSpecialDrop) {
    Place(
        "- {use: pickups/reward_clam, at: [40, -20], onClosed: Done/Object.SetActive(true)}\n"
        "- {name: Done, active: false}");
    Visit({34, -16});
    // The fish sets the clam off and leaves at once, so that it does not collect the shower before
    // it has been counted.
    Visit({-40, 0}, 0);
    ASSERT_TRUE(RunUntil([] { return Named("Done").IsActive(); }, 13));
    const ClamEvent& clam = The<ClamEvent>("reward_clam");
    // The special drop is the last bubble in the list, so one is taken off to count the ordinary
    // shower alone.
    const size_t thrown = clam.releasedBubbles.size() - 1 + clam.releasedMines.size();
    EXPECT_GE(thrown, 15u);
    EXPECT_LE(thrown, 19u);

    const int gems = CurrencyManager::Gems();
    Visit(clam.releasedBubbles.back()->Position());
    EXPECT_EQ(CurrencyManager::Gems(), gems + 1);
}

TEST_F(PickupsTest, ASpawnerBringsItemsBackOnlyAwayFromTheFish) {
    Place(R"(
- {use: pickups/fossil, at: [30, 0]}
- RandomItemSpawner: {items: fossil, spawnTime: 1, spawnRange: 15}
)");
    // Three seconds are enough for three spawns at one a second, but the fish is inside the range
    // of 15. From the origin it is 30 away, and one interval brings back a single item.
    Visit({30, 0}, 3);
    EXPECT_EQ(ActiveCollectables(), 0);
    Visit({0, 0}, 1.1f);
    EXPECT_EQ(ActiveCollectables(), 1);
}

TEST_F(PickupsTest, PlanktonDriftsIntoItsSpongeAndPaysAPointAMoteToTheFishThatCatchesIt) {
    Place(R"(
- {name: Sink, at: [60, 0]}
- {use: props/plankton, at: [30, 0], sink: Sink, motes: 12, radius: 1.5}
)");
    auto& cloud = The<ParticleEmitter>("plankton");
    const auto meanX = [&cloud] {
        float sum = 0;
        for (const Particle& mote : cloud.Particles()) sum += mote.position.x;
        return sum / static_cast<float>(cloud.Particles().size());
    };
    ASSERT_EQ(cloud.Particles().size(), 12u);
    const float before = meanX();
    RunFor(3);
    // The motes drift towards the sink at 0.6 a second, 1.8 in three seconds. The tolerance of 0.5
    // is well below that, so a cloud standing still would fail.
    EXPECT_NEAR(meanX(), before + 3 * 0.6f, 0.5f);
    EXPECT_EQ(Player::score, 0);

    Visit({meanX(), 0}, 0.5f);
    const int caught = Player::score;
    EXPECT_GT(caught, 0);
    // Every point must match one mote gone from the cloud. How many are caught in half a second is
    // left open.
    EXPECT_EQ(cloud.Particles().size(), 12u - caught);
}

}  // namespace

}  // namespace kelvarra
