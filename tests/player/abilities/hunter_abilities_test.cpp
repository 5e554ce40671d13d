/*
 * Tries the abilities of five hunting fish in a live arena, fired by the player's fish, by a wild
 * dummy fitted out with the parts they need, or by shipped creatures that decide for themselves. A
 * test starts the arena in one of these ways, fires the ability and advances time in steps,
 * reading positions, life, locks and control in between. The length of the steps matters: a look
 * right after activation tells a jump from a dash, and a later one shows that what was borrowed
 * has been given back. Fish, Wild and Hunter need a started arena.
 */
#include <functional>

#include "core/flow/game_manager.h"
#include "creatures/attacks/contact_attacks.h"
#include "creatures/creature_action.h"
#include "engine/animation/animator.h"
#include "engine/data/resources.h"
#include "engine/graphics/lines/trail_renderer.h"
#include "engine/graphics/particles/particle_emitter.h"
#include "engine/physics/colliders.h"
#include "engine/scene/world.h"
#include "engine/time.h"
#include "meta/characters/character_manager.h"
#include "player/ability.h"
#include "player/input_controller.h"
#include "support/arena_test.h"

// The hunters' abilities: the shark, the eel, the angler, the swordfish and the pistol shrimp.

namespace kelvarra {
namespace {

class HunterArena : public ArenaTest {
protected:
    HunterArena() {
        Write("Singletons/CharacterManager", R"(CharacterManager:
  characters: [characters/pip, characters/shark, characters/eel, characters/angler, characters/swordfish,
               characters/pistol_shrimp, test/buddy])");
        // A wild creature with every part that these abilities drive.
        Write("test/hunter", R"(
extends: test/dummy
CreatureAI: {propell: ./Wake, ps: ./Wake, collision: CollisionAttack, skillObject: ./Throat, spinAttack: ./Beam}
CollisionAttack: {creature: Creature, isActive: false, damage: 5}
children:
  - {name: Wake, ParticleEmitter: {playOnEnable: false, loop: true, rate: 5}}
  - {name: Throat, at: [2.5, 0], active: false}
  - name: Beam
    at: [1.3, 0]
    scale: 2
    active: false
    layer: WildAttack
    BoxCollider: {size: [1, 0.5], trigger: true}
    BiteAttack: {creature: Creature, damage: 5, sizeDoesMatter: false}
)");
    }

    /// That fish under control, with Buddy as its friend, and `prey`.
    void StartWithFish(const std::string& key, const std::string& prey) {
        // The key is captured by value because beforeLoading stays set after this call has
        // returned.
        beforeLoading = [key] { PlayWithBuddy("characters/" + key); };
        StartArena(prey);
    }

    /// Pip, and the hunter to its left facing it.
    void StartWithHunter(const std::string& more = "") {
        // The hunter's entry ends in a line break, so that more can add further list entries of
        // its own.
        StartArena("- {use: test/hunter, name: Hunter, at: [-8, 0]}\n" + more);
    }

    static CreatureAI& Hunter() { return Wild("Hunter"); }
    static const Ability& Asset(const std::string& name) { return Resources::Load<Ability>(name); }
};

// What each kind does to others, its numbers, and the choices left open.

using HunterAbilityTest = HunterArena;

TEST_F(HunterAbilityTest, ATagMarksWithItsDashAndThenStrikesFromAfar) {
    StartWithFish("swordfish", "- {use: test/dummy, at: [7, 0], scale: 2}");
    const Ability& tag = Asset("abilities/tag#rank1");
    tag.Activate(Fish());
    RunFor(1);
    ASSERT_TRUE(Fish().HasTarget());
    EXPECT_EQ(Fish().GetTarget(), Wild().life);
    // Read after the marking dash, which may have hurt the dummy itself, so that the drop below is
    // due to the second use.
    const float marked = Wild().life->Life();

    Fish().Object().SetPosition(Wild().Position() - Vec2(12, 0));
    RunFor(0.5f);
    tag.Activate(Fish());
    RunFrames(1);
    // From 12 units away, one frame is far too short for a dash to get this close, so it must have
    // been a jump.
    EXPECT_LT(glm::distance(Fish().Position(), Wild().Position()), 3) << "flashed onto it";
    EXPECT_LT(Wild().life->Life(), marked);
    EXPECT_FALSE(Fish().life->IsDamageable());
    RunFor(1);
    EXPECT_TRUE(Fish().life->IsDamageable());

    // Behind a wall or too far to jump to, the tag dashes and marks again instead.
    const Vec2 beside = Wild().Position() - Vec2(10, 0);
    Fish().Object().SetPosition(beside);
    SceneObject& wall = SceneObject::Create("Wall");
    wall.SetLayer(Layer::Named("Obstacle"));
    wall.SetPosition(beside + Vec2(4, 0));
    wall.Add<BoxCollider>();
    RunFor(0.5f);
    tag.Activate(Fish());
    RunFrames(1);
    // The wall stands 4 units ahead and the marked dummy 10, so a jump would have ended beyond the
    // wall.
    EXPECT_LT(Fish().Position().x, beside.x + 4) << "not through the wall";
    wall.Destroy();

    Fish().Object().SetPosition({-40, 0});
    RunFor(0.5f);
    tag.Activate(Fish());
    RunFor(0.2f);
    // A jump would have ended within a few units of the dummy, far to the right of -15, while 0.2
    // seconds of dashing from -40 cannot get that far.
    EXPECT_LT(Fish().Position().x, -15) << "dashed, and did not jump";
}

TEST_F(HunterAbilityTest, ASnipersBeamStopsAtWhatItHitsAndHurtsIt) {
    StartWithFish("pistol_shrimp", "- {use: test/dummy, at: [24, -0.3], scale: 3}");
    const Ability& snipe = Asset("abilities/snipe#rank1");
    snipe.Activate(Fish());
    RunFor(0.2f);
    // For the player, letting go of the toggle is what fires. The slowed time and the aim have to
    // end in the same call, before another frame runs.
    snipe.DeActivate(Fish());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Fish().skillObject->IsActive());
    RunFrames(3);
    EXPECT_LT(Wild().life->Life(), 100);
    // It starts at the claw and ends at the dummy's near side; the box is in units of twice the fish.
    const Vec2 box = Fish().spinAttack->Object().Get<BoxCollider>().Size();
    // The dummy reaches 1.4 times its scale of 3 to the left, which is 4.2, so with its centre at
    // 24 the beam should end near 19.8.
    const float nearSide = Wild().Position().x - 1.4f * 3;
    EXPECT_NEAR(box.x * 2 * Fish().GetSize(), nearSide - Fish().Mouth().x, 1);
    RunFor(0.2f);
    EXPECT_FALSE(Fish().spinAttack->Object().IsActiveSelf());
}

TEST_F(HunterAbilityTest, ASnipersBeamPassesTriggersOnItsWayAndStillHurts) {
    // A door that shuts behind the fish must not shut in front of it because it fired through the doorway.
    StartWithFish("pistol_shrimp", R"(
- {use: props/trigger_once, name: Doorway, at: [12, 0], size: [2, 20]}
- {use: test/dummy, at: [24, -0.3], scale: 3})");
    const Ability& snipe = Asset("abilities/snipe#rank1");
    snipe.Activate(Fish());
    RunFor(0.2f);
    snipe.DeActivate(Fish());
    RunFrames(3);
    // The doorway covers 11 to 13, between the fish and the dummy at 24. The beam has to be still
    // on here, or a doorway left alone would prove nothing.
    EXPECT_TRUE(Fish().spinAttack->Object().IsActive());
    EXPECT_LT(Wild().life->Life(), 100);
    RunFor(0.2f);
    EXPECT_TRUE(Named("Doorway").IsActive());
}

TEST_F(HunterAbilityTest, AWildSniperShootsWhenItsAimRunsOutAndActsAgain) {
    StartWithHunter();
    const Ability& snipe = Asset("creatures/parts/deep_moves#snipe");
    snipe.Activate(Hunter());
    // Nobody lets go of the toggle for a wild user, so toggleCooldown is the limit of its aim. A
    // tenth of a second before it, the hunter is still locked and has not fired; 0.2 seconds after
    // it, the shot has hit and the lock is gone.
    RunFor(snipe.toggleCooldown - 0.1f);
    EXPECT_TRUE(Hunter().actionLocked);
    EXPECT_FALSE(Fish().playerLife->hasTakenDamage);
    RunFor(0.3f);
    EXPECT_TRUE(Fish().playerLife->hasTakenDamage);
    EXPECT_FALSE(Hunter().actionLocked);
    EXPECT_FALSE(snipe.IsActive(Hunter()));
}

TEST_F(HunterAbilityTest, AChargedEelShocksWhatItRunsInto) {
    StartWithFish("eel", "- {use: test/dummy, at: [9, 0], scale: 3}");
    Asset("abilities/electric_charge#rank1").Activate(Fish());
    // The dash is started directly and not by the ability, so that the charge only has to act on
    // contact.
    CreatureAction::DashForward(Fish(), 30);
    RunFor(1);
    EXPECT_LT(Wild().life->Life(), 100) << "a creature three times its size";
}

// The distances set the order of the jumps. From the origin First is nearest, at about 5.7. From
// there Eaten is about 13.6 away and Last about 14.6, so the second jump would go for Eaten if it
// still existed.
TEST_F(HunterAbilityTest, ABlinkWithNothingInReachOnlyDashesAndSkipsWhatWasEaten) {
    StartWithFish("swordfish", R"(
- {use: test/dummy, name: First, at: [4, 4]}
- {use: test/dummy, name: Eaten, at: [-7, -4]}
- {use: test/dummy, name: Last, at: [0, -10]})");
    const Ability& blink = Asset("abilities/blink#rank1");
    blink.Activate(Fish());
    EXPECT_LT(Wild("First").life->Life(), 100);
    // Destroyed between the two jumps, while the blink is still under way.
    Named("Eaten").Destroy();
    RunFor(0.35f);
    EXPECT_LT(Wild("Last").life->Life(), 100) << "the second jump passed over the one that was eaten";
    RunFor(1);
    EXPECT_TRUE(Fish().life->IsDamageable());

    // Far from both dummies that are left, so the blink finds no prey. Getting from 40 past 45
    // shows the dash, and the fish stays open to damage.
    Fish().Object().SetPosition({40, 40});
    RunFor(0.2f);
    blink.Activate(Fish());
    RunFor(0.5f);
    EXPECT_GT(Fish().Position().x, 45);
    EXPECT_TRUE(Fish().life->IsDamageable());
}

TEST_F(HunterAbilityTest, ABlinkStopsAtAWallThatStandsBetweenTheFishAndItsPrey) {
    StartWithFish("swordfish", R"(
- {name: Wall, layer: Obstacle, at: [7, 0], BoxCollider: {size: [1, 20]}}
- {use: test/dummy, at: [10, 0]})");
    // The dummy is 10 units away with the wall at 7 in between, so a jump straight to it would end
    // on the far side and hurt it.
    Asset("abilities/blink#rank1").Activate(Fish());
    RunFrames(1);
    EXPECT_LT(Fish().Position().x, 7);
    EXPECT_EQ(Wild().life->Life(), 100);
}

TEST_F(HunterAbilityTest, JawsLeaveABiteThatWasSizeBlindSoAndGiveEverySpeedBack) {
    StartWithFish("shark", "");
    const int speed = Fish().movementSpeed.GetValue();
    // Set before the first use, so that jaws has to restore the value it found; simply switching
    // the size rule back on would fail here.
    Fish().biteAttack->sizeDoesMatter = false;
    const Ability& jaws = Asset("abilities/jaws#rank1");
    jaws.Activate(Fish());
    RunFor(1);
    jaws.Activate(Fish());
    RunFrames(1);
    EXPECT_EQ(Fish().movementSpeed.GetValue(), speed + 2 * 24) << "overlapping uses add up";
    // Long enough for both uses to end, so each has to take back its own 24 and no more.
    RunFor(4);
    EXPECT_EQ(Fish().movementSpeed.GetValue(), speed);
    EXPECT_FALSE(Fish().biteAttack->sizeDoesMatter);
    EXPECT_EQ(Fish().biteAttack->attackType, DamageType::Light);
}

TEST_F(HunterAbilityTest, ALureLetsGoOfItsCatchAfterEachPulse) {
    StartWithFish("angler", "- {use: test/dummy, at: [0, 9]}");
    Asset("abilities/lure#rank1").Activate(Fish());
    RunFor(0.5f);
    EXPECT_TRUE(Wild().actionLocked);
    EXPECT_FALSE(Wild().biteAttack->isActive);
    // Moved out of reach while caught, so that no later pulse can take hold of it again and hide a
    // missing release.
    Wild().Object().SetPosition({0, 60});
    RunFor(0.6f);
    EXPECT_FALSE(Wild().actionLocked) << "out of reach after the first pulse";
    EXPECT_TRUE(Wild().biteAttack->isActive);
}

TEST_F(HunterAbilityTest, AConsumingFishEdgesForwardAndStopsWhenTold) {
    StartWithFish("angler", "");
    const Ability& consume = Asset("abilities/consume#rank1");
    consume.Activate(Fish());
    RunFor(1);
    EXPECT_GT(Fish().Position().x, 0.5f);
    consume.DeActivate(Fish());
    // No frame runs after DeActivate, so the parts have to be reset within the call itself.
    EXPECT_FALSE(Fish().skillObject->IsActive());
    EXPECT_TRUE(Fish().biteAttack->sizeDoesMatter);
}

TEST_F(HunterAbilityTest, AWildBoomStunsThePlayerAndLetsGoTogetherWithTheCreatures) {
    StartWithHunter("- {use: test/dummy, at: [-8, 4]}");
    const Ability& boom = Asset("creatures/parts/deep_moves#sonic_boom");
    boom.Activate(Hunter());
    RunFor(1);
    EXPECT_FALSE(Fish().inputController->IsEnabled());
    EXPECT_FALSE(Hunter().actionLocked) << "it does not stun itself";
    RunFor(1.5f);
    EXPECT_TRUE(Fish().inputController->IsEnabled());
}

TEST_F(HunterAbilityTest, TheShippedHuntersUseTheirAbilitiesOnThePlayer) {
    // The second text of a pair names the animator flag that betrays the ability. For the ray it
    // is no flag but a mark that selects the check on its speed instead.
    for (const auto [creature, sign] :
         {std::pair{"creatures/shark", "Open"}, {"creatures/hammerhead", "Charge"}, {"creatures/ray", "lightning"}}) {
        StartArena(fmt::format("- {{use: {}, name: Hunter, at: [-16, 0]}}", creature));
        // So that the hunt goes on for long enough.
        Fish().life->indestructible = true;
        // Being a std::string, it is compared with lightning by its text; two plain character
        // pointers would be compared by address.
        const std::string flag = sign;
        const bool used = RunUntil(
            [&flag]() -> bool {
                // It slows down while it blasts.
                if (flag == "lightning") return Hunter().movementSpeed.HasModifier();
                return Hunter().animator->GetBool(flag);
            },
            20);
        EXPECT_TRUE(used) << creature;
    }
}

}  // namespace
}  // namespace kelvarra
