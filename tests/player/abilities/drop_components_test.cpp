/*
 * Launches stones, ink balls, sting clouds and whirls into a live arena and checks how they fly,
 * grow, arm themselves, hurt and end. A test lays out the arena, activates an ability on the
 * player's fish or a dummy, may fetch the launched copy through Launched, and then reads
 * velocities, scales and life as time runs. The club is tried without an ability, on objects moved
 * into its reach. At the end a wild octopus and a wild jellyfish hunt the player's fish by
 * themselves.
 */
#include "creatures/attacks/stone_collision.h"
#include "creatures/life/creature_life.h"
#include "engine/data/resources.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"
#include "player/abilities/area_effect_drop.h"
#include "player/abilities/stone_thrower.h"
#include "player/abilities/vortex.h"
#include "support/arena_test.h"

namespace kelvarra {
namespace {

class DropComponentsTest : public ArenaTest {
protected:
    static const Ability& Shipped(const std::string& name) { return Resources::Load<Ability>(name); }

    // Gives the first copy that is active and not a template, or null if there is none, so callers
    // assert on it. With several copies in flight it is no help in telling them apart.
    template <class T>
    static Ref<T> Launched() {
        for (const Ref<T>& copy : World::FindAll<T>()) {
            if (copy->Object().IsActive() && !copy->Object().IsTemplate()) return copy;
        }
        return nullptr;
    }

    static float LifeOf(std::string_view name) { return The<CreatureLife>(name).Life(); }
};

// The club's centre is 1.4 to the right of the smasher, so an object put at 1.6 lies well inside
// its radius of 1. Near and Armoured mirror each other, both about 3.4 from the club and within
// the blast radius of 4, so only the armour can make their results differ. Far is over 10 away.
TEST_F(DropComponentsTest, AClubSmashesStonesButNotBubblesAndHurtsAllRoundThem) {
    StartArena(R"(
- {name: Smasher, use: test/dummy, at: [0, 20],
   children: [{name: Club, at: [1.4, 0], CircleCollider: {radius: 1, trigger: true},
               ObjectExploder: {_creature: ../CreatureAI, _radius: 4, _forcePower: 10, _targetMasks: [Creature],
                                objectType: Stone}}]}
- {name: Bubble, at: [30, 20], layer: Object, RigidBody: {gravityScale: 0}, CircleCollider: {radius: 0.5},
   ExplosiveObject: {objectType: Bubble}}
- {name: Stone, at: [40, 20], layer: Object, RigidBody: {gravityScale: 0}, CircleCollider: {radius: 0.5},
   ExplosiveObject: {objectType: Stone}}
- {name: Near, use: test/dummy, at: [3, 23]}
- {name: Armoured, use: test/dummy, at: [3, 17], CreatureLife: {armorType: Medium}}
- {name: Far, use: test/dummy, at: [12, 20]}
)");
    Named("Bubble").SetPosition({1.6f, 20});
    RunFor(0.3f);
    EXPECT_TRUE(Named("Bubble").IsActive());

    // The bubble is taken away first, so that the stone meets the club alone.
    Named("Bubble").SetPosition({30, 20});
    Named("Stone").SetPosition({1.6f, 20});
    RunFor(0.3f);
    EXPECT_FALSE(Named("Stone").IsActive());
    // Twice the smasher's bite of 4, which is too light for the armour.
    EXPECT_EQ(LifeOf("Near"), 92);
    EXPECT_EQ(LifeOf("Armoured"), 100);
    EXPECT_EQ(LifeOf("Far"), 100);
    // It stands well within the blast radius, so this shows that the blast spares its own
    // creature.
    EXPECT_EQ(LifeOf("Smasher"), 100);
}

TEST_F(DropComponentsTest, AStoneFliesHarderFromAFasterFishAndHurtsOnlyOnceArmed) {
    std::vector<float> speeds;
    for (const int speed : {40, 80}) {
        StartArena();
        const Ability& throwing = Shipped("abilities/stone_thrower#rank1");
        Fish().movementSpeed.SetBaseValue(speed);
        // With nothing added to the base value, the second round's speed is exactly twice the
        // first's.
        Fish().movementSpeed.passiveValue = 0;
        throwing.Activate(Fish());
        const Ref<StoneProjectileEffect> stone = Launched<StoneProjectileEffect>();
        ASSERT_TRUE(stone);
        const Ref<StoneCollision> hurting = stone->Find<StoneCollision>();
        EXPECT_FALSE(hurting->IsEnabled());
        EXPECT_EQ(hurting->creature, Ref<Creature>(Fish()));
        RunFor(dynamic_cast<const StoneThrower&>(throwing).enableTime + kFrame);
        EXPECT_TRUE(hurting->IsEnabled());
        // Both rounds read this after the same time in flight, so the ratio compares like with
        // like.
        speeds.push_back(stone->Find<RigidBody>()->velocity.x);
    }
    EXPECT_NEAR(speeds[1] / speeds[0], 2, 0.1f);
}

TEST_F(DropComponentsTest, AnInkBallHuntsThePlayersFishAndBurstsOnIt) {
    StartArena("- {use: test/dummy, name: Octopus, at: [-14, 6]}");
    Shipped("creatures/parts/reef_tricks#ink").Activate(Wild("Octopus"));
    RunFor(0.6f);
    const Ref<StoneProjectileEffect> ball = Launched<StoneProjectileEffect>();
    ASSERT_TRUE(ball);
    // It set out from -14, so it has covered more than 2 units towards the fish by now.
    EXPECT_GT(ball->Position().x, -12);
    EXPECT_TRUE(RunUntil([&] { return !ball->Object().IsActive(); }, 3));
    // Its blast ignores armour and the hit window.
    EXPECT_LT(Player::GetCurrentLife(), Player::GetMaxLife());
}

// Follows one cloud from its small start to full size and its end, then has a dummy of scale 2
// launch two that differ only in where their final size comes from.
TEST_F(DropComponentsTest, AStingCloudGrowsToItsSizeAndSparesItsJellyfish) {
    Write("test/sized_drop", "{extends: abilities/area_effect_drop#rank2, AreaEffectDrop: {usePlayerSize: true}}");
    StartArena(R"(
- {use: test/dummy, name: Prey, at: [4, 2]}
- {use: test/dummy, name: Jelly, at: [-20, 0], scale: 2}
)");
    const Ability& drop = Shipped("abilities/area_effect_drop#rank2");
    drop.Activate(Fish());
    RunFrames(2);
    const Ref<AreaEffect> cloud = Launched<AreaEffect>();
    ASSERT_TRUE(cloud);
    EXPECT_NEAR(cloud->Object().LocalScale().x, 0.5f, 0.1f);
    RunFor(1.5f);
    EXPECT_NEAR(cloud->Object().LocalScale().x, 2.1f, 0.05f);
    EXPECT_LT(LifeOf("Prey"), 100);
    EXPECT_EQ(Player::GetCurrentLife(), Player::GetMaxLife());
    RunFor(0.2f);
    EXPECT_FALSE(cloud->Object().IsActive());

    // A wild user's own, sized by the user: two in a row each grow with their own values.
    Shipped("test/sized_drop").Activate(Wild("Jelly"));
    RunFrames(1);
    drop.Activate(Wild("Jelly"));
    RunFor(1.55f);
    std::vector<float> sizes;
    for (const Ref<AreaEffect>& copy : World::FindAll<AreaEffect>()) {
        // Launched would return just one of the two clouds, so both sizes are gathered here. The
        // user's scale gives 2 and the rank's own value 2.1, and the tolerance of 0.05 is narrow
        // enough to keep them apart.
        if (copy->Object().IsActive() && !copy->Object().IsTemplate()) sizes.push_back(copy->Object().LocalScale().x);
    }
    EXPECT_THAT(sizes,
                ::testing::UnorderedElementsAre(::testing::FloatNear(2, 0.05f), ::testing::FloatNear(2.1f, 0.05f)));
    EXPECT_EQ(LifeOf("Jelly"), 100);
}

TEST_F(DropComponentsTest, TheUndertowPullsOnceForEachCloud) {
    // Out of the cloud's reach, and proof against its sting.
    StartArena("- {use: test/dummy, name: Prey, at: [9, 0], CreatureLife: {armorType: Medium}}");
    const Ability& drop = Shipped("abilities/area_effect_drop#rank3");
    drop.Activate(Fish());
    RunFrames(3);
    const float pulled = Wild("Prey").cRigidBody2D->velocity.x;
    EXPECT_LT(pulled, -3);
    RunFor(2);
    // A pull repeated while the cloud lasts would keep the speed up. After a single one it has to
    // fade below a fifth: from -5, say, to slower than -1.
    EXPECT_GT(Wild("Prey").cRigidBody2D->velocity.x, pulled / 5);
    RunFor(2);
    Fish().Object().SetPosition({0, 0});
    Wild("Prey").Object().SetPosition({8, 0});
    drop.Activate(Fish());
    RunFrames(3);
    EXPECT_LT(Wild("Prey").cRigidBody2D->velocity.x, -1);
}

TEST_F(DropComponentsTest, AVortexPassesRockUntilArmedAndThenBreaksOnIt) {
    StartArena("- {name: Rock, layer: Obstacle, at: [9, 0], BoxCollider: {size: [1, 20]}}");
    const Ability& vortex = Shipped("abilities/vortex#rank1");
    vortex.Activate(Fish());
    const Ref<VortexProjectile> whirl = Launched<VortexProjectile>();
    ASSERT_TRUE(whirl);
    // Launched from rest, at the lowest pace.
    EXPECT_NEAR(whirl->_body->velocity.x * whirl->_body->Mass(), 14 * 0.6f, 0.5f);
    // The rock is 1 wide, so its near face is half a unit ahead of the whirl's centre, and at 20
    // high it cannot be passed by going round. The same move is made again once the whirl has had
    // time to arm.
    Named("Rock").SetPosition({whirl->Position().x + 1, 0});
    RunFor(0.3f);
    EXPECT_TRUE(whirl->Object().IsActive());
    RunFor(0.3f);
    Named("Rock").SetPosition({whirl->Position().x + 1, 0});
    EXPECT_TRUE(RunUntil([&] { return !whirl->Object().IsActive(); }, 0.6f));
}

}  // namespace
}  // namespace kelvarra

namespace kelvarra {
namespace {

class WildRelativesTest : public ArenaTest {};

TEST_F(WildRelativesTest, AWildOctopusHurtsFromAfarAndAWildJellyfishUpClose) {
    for (const auto& [creature, at] : {std::pair{"octopus", -16}, {"jellyfish", -7}}) {
        StartArena(fmt::format("- {{use: creatures/{}, name: Wild, at: [{}, 0]}}", creature, at));
        EXPECT_TRUE(RunUntil([] { return Player::GetCurrentLife() < Player::GetMaxLife(); }, 8)) << creature;
        // The fish starts at the origin, so the octopus must have hurt it while still more than 8
        // units to the left of that point.
        if (std::string_view(creature) == "octopus") EXPECT_LT(Wild("Wild").Position().x, -8);
    }
}

}  // namespace
}  // namespace kelvarra
