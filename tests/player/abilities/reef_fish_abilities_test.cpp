/*
 * Plays the shipped reef fish abilities in a simulated arena and checks what they do to their user
 * and to the creatures about it, while they last and after they end. The arena fixture writes
 * characters and wild fish as data first and starts the arena last, since the data has to be there
 * when it loads. The tests then call an ability directly, let time pass and read the state of the
 * fish. The HUD fixture works the crab's claw through its slot instead, so that interval and
 * toggle take part.
 */
#include "core/flow/game_manager.h"
#include "creatures/attacks/contact_attacks.h"
#include "creatures/attacks/grab_attack.h"
#include "creatures/life/shield_life.h"
#include "engine/animation/animator.h"
#include "engine/data/resources.h"
#include "engine/graphics/particles/particle_emitter.h"
#include "engine/graphics/sprite_mesh.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "meta/characters/character_manager.h"
#include "player/abilities/drop_object_effect.h"
#include "player/abilities/ink_particle.h"
#include "player/ability.h"
#include "player/ability_cooldown.h"
#include "player/input_controller.h"
#include "support/arena_test.h"
#include "support/hud_test.h"
#include "ui/hud/aim_indicator_gui.h"

namespace kelvarra {
namespace {

// What the turtle, puffer, squid, crab and sea star do to others, their numbers, and the choices left open.

constexpr const char* kWildShell = "CreatureAI: {shell: ShellAttack}, ShellAttack: {enabled: false}";
constexpr const char* kWildSpikes = "CreatureAI: {collision: CollisionAttack}, CollisionAttack: {isActive: false}";
constexpr const char* kWildInk =
    "CreatureAI: {ps: ./Ink}, children: [{name: Ink, InkParticle: {}, ParticleEmitter: {playOnEnable: false, "
    "loop: true, rate: 30, direction: 0, speed: 20, collidesWith: Player, onTouch: PassThrough}}]";
constexpr const char* kWildClaw =
    "CreatureAI: {grabAttack: ./Claw/GrabAttack}, children: [{name: Claw, at: [2, 0], active: false, "
    "CircleCollider: {radius: 1.2, trigger: true}, GrabAttack: {creature: Creature, grabTransform: ., grabMask: "
    "Player}}]";

class ReefFishAbilityTest : public ArenaTest {
protected:
    ReefFishAbilityTest() {
        Write("Singletons/CharacterManager",
              "CharacterManager: {characters: [characters/pip, test/buddy, characters/turtle, characters/puffer, "
              "characters/squid, characters/crab, characters/sea_star]}");
    }

    static const Ability& Shipped(const std::string& name) { return Resources::Load<Ability>("abilities/" + name); }

    /// The character's fish under control with Buddy as its friend, a wild fish with further `parts` facing it from
    /// `at`, and `objects`.
    void StartWith(const std::string& character, const std::string& parts, Vec2 at, const std::string& objects = "") {
        Write("test/wild", "{extends: test/dummy, name: Wild" + (parts.empty() ? "" : ", " + parts) + "}");
        // The lambda keeps its own copy of the name, because it stays in a member after StartWith
        // has returned, when a reference would dangle.
        beforeLoading = [character] { PlayWithBuddy(character); };
        StartArena(fmt::format("- {{use: test/wild, at: [{}, {}], rotation: 180}}\n{}", at.x, at.y, objects));
        Wild("Wild").targetTransform = Fish().Object();
    }

    /// The character's fish under control, with `objects` about it and a bare wild fish far above.
    void StartAs(const std::string& character, const std::string& objects = "") {
        // The bare fish at y = 60 gives these tests a Wild("Wild") to call on, far from what
        // happens round the fish under control.
        StartWith(character, "", {0, 60}, objects);
    }
};

// Halving 75 gives 37.5, which has to show as 38, and the sneak gives 75 + 20 = 95. Afterwards the
// speed must be 75 again and not 55: ending a mode takes back its own change but not the
// power-up's 20.
TEST_F(ReefFishAbilityTest, ModesChangeTheSpeedAndGiveBackOnlyWhatTheyTook) {
    struct Case {
        const char* character;
        const char* ability;
        float pending;
        int during;
        bool damageable;
    };
    // At 75, of which 20 come from a speed power-up: a shell and a puff halve it, a sneak adds its 20.
    for (const Case& mode : {Case{"characters/turtle", "shell#rank1", 0, 38, false},
                             {"characters/puffer", "puff#rank1", 0.4f, 38, false},
                             {"characters/squid", "sneak#rank1", 0, 95, true}}) {
        SCOPED_TRACE(mode.ability);
        StartAs(mode.character);
        Player& fish = Fish();
        fish.movementSpeed.baseValue = 55;
        fish.movementSpeed.AddModifier(20);
        Shipped(mode.ability).Activate(fish);
        // The puff takes 0.4 seconds to come into force, so it is read at 0.5; the other two are
        // read at 0.1.
        RunFor(mode.pending + 0.1f);
        EXPECT_EQ(fish.movementSpeed.GetValue(), mode.during);
        EXPECT_EQ(fish.life->IsDamageable(), mode.damageable);
        Shipped(mode.ability).DeActivate(fish);
        EXPECT_EQ(fish.movementSpeed.GetValue(), 75);
        EXPECT_TRUE(fish.life->IsDamageable());
        EXPECT_EQ(fish.cRigidBody2D->gravityScale, 1);
        EXPECT_EQ(fish.Object().GetLayer(), Layer::Named("Player"));
    }
}

TEST_F(ReefFishAbilityTest, DeflatingWhileStillSwellingCancelsTheSpikes) {
    StartAs("characters/puffer");
    Player& fish = Fish();
    const int speed = fish.movementSpeed.GetValue();
    const Ability& puff = Shipped("puff#rank1");
    puff.Activate(fish);
    RunFor(0.2f);
    puff.DeActivate(fish);
    // A full second goes past the moment when the spikes would have come out. Checking at once
    // would miss a delayed step that had not been cancelled.
    RunFor(1);
    EXPECT_FALSE(fish.collision->isActive);
    EXPECT_TRUE(fish.life->IsDamageable());
    EXPECT_EQ(fish.movementSpeed.GetValue(), speed);
    EXPECT_FALSE(fish.animator->GetBool("isPuffed"));
}

TEST_F(ReefFishAbilityTest, AWildShellOrPuffIsSwitchedOffByItsNextUse) {
    for (const auto [character, parts, name] : {std::tuple{"characters/turtle", kWildShell, "shell#rank2"},
                                                {"characters/puffer", kWildSpikes, "puff#rank1"}}) {
        SCOPED_TRACE(name);
        StartWith(character, parts, {12, 0});
        CreatureAI& wild = Wild("Wild");
        const Ability& ability = Shipped(name);
        ability.Activate(wild);
        RunFor(0.5f);
        // Without this the checks below would also pass for an ability that had not started at
        // all.
        ASSERT_TRUE(ability.IsActive(wild));
        ability.Activate(wild);
        EXPECT_FALSE(ability.IsActive(wild));
        EXPECT_TRUE(wild.life->IsDamageable());
    }
}

TEST_F(ReefFishAbilityTest, ABarracudaNeitherSeesNorBitesASneakingFish) {
    // The first pass, without the sneak, shows that the barracuda does find and bite the fish
    // within four seconds; otherwise the second pass would prove nothing.
    for (const bool sneaks : {false, true}) {
        SCOPED_TRACE(sneaks);
        StartAs("characters/squid", "- {use: creatures/barracuda, name: Hunter, at: [9, 0], rotation: 180}");
        if (sneaks) Shipped("sneak#rank3").Activate(Fish());
        RunFor(4);
        EXPECT_EQ(Fish().playerLife->hasTakenDamage, !sneaks);
        EXPECT_EQ(Wild("Hunter").GetState() == CreatureState::Seeking, !sneaks);
    }
}

TEST_F(ReefFishAbilityTest, InkStunsWhatSwimsIntoItForASecond) {
    StartAs("characters/squid", "- {use: test/dummy, name: Chaser, at: [-6, 0]}");
    Shipped("ink#rank2").Activate(Fish());
    ASSERT_TRUE(RunUntil([] { return Wild("Chaser").actionLocked; }, 1));
    EXPECT_FALSE(Wild("Chaser").biteAttack->isActive);
    // Once the cloud has thinned out and its last touch has worn off.
    RunFor(4);
    EXPECT_FALSE(Wild("Chaser").actionLocked);
    EXPECT_TRUE(Wild("Chaser").biteAttack->isActive);
}

TEST_F(ReefFishAbilityTest, InkDoesNotCutShortALockThatWasThereBefore) {
    StartAs("characters/squid", "- {use: test/dummy, name: Chaser, at: [-6, 0]}");
    // This lock is taken before the ink is let out and stands for one from another cause. The ink
    // adds its own on top, and when that wears off this one must remain.
    Hold chargingUp = Wild("Chaser").HoldActions();
    Shipped("ink#rank2").Activate(Fish());
    const InkParticle& ink = Fish().propell->Get<InkParticle>();
    // actionLocked is already true because of the hold, so the contact has to be read from the
    // ink's own list of stunned creatures.
    ASSERT_TRUE(RunUntil([&ink] { return !ink.stunnedCreatures.empty(); }, 1.5f));
    RunFor(4);
    EXPECT_TRUE(Wild("Chaser").actionLocked);
    chargingUp.Release();
    EXPECT_FALSE(Wild("Chaser").actionLocked);
}

TEST_F(ReefFishAbilityTest, AWildSquidsInkLetsTheFishGoWhenTheSquidDies) {
    StartWith("characters/squid", kWildInk, {8, 0});
    CreatureAI& squid = Wild("Wild");
    Shipped("ink#rank2").Activate(squid);
    ASSERT_TRUE(RunUntil([] { return !Fish().inputController->IsEnabled(); }, 2));
    // The squid dies while its ink still stuns the fish. The stun must end with it, or the player
    // would be left without control.
    squid.life->TakeDamage(Hazard(1000), true);
    RunFrames(1);
    EXPECT_TRUE(Fish().inputController->IsEnabled());
}

TEST_F(ReefFishAbilityTest, AClawHoldsWhatItCatchesUntilItLetsGo) {
    StartAs("characters/crab", "- {use: test/dummy, name: Prey, at: [5, 0.8], scale: 0.6}");
    const Ability& grab = Shipped("grab#rank1");
    grab.Activate(Fish());
    ASSERT_TRUE(RunUntil([] { return Fish().grabAttack->IsGrabbing(); }, 0.4f));
    RunFrames(1);
    // ToggleCondition takes no user, so the ability has to find out for itself that the claw is
    // full. A slot that follows such a condition stays on for as long as it is true.
    EXPECT_TRUE(grab.ToggleCondition());
    grab.DeActivate(Fish());
    EXPECT_FALSE(Fish().grabAttack->IsGrabbing());
    EXPECT_FALSE(grab.ToggleCondition());
}

TEST_F(ReefFishAbilityTest, AWildClawLetsGoOfTheFishWhenItDies) {
    // A fish that hovers, where the claw can reach it.
    StartWith("characters/turtle", kWildClaw, {5, 0});
    CreatureAI& crab = Wild("Wild");
    Shipped("grab#rank1").Activate(crab);
    ASSERT_TRUE(RunUntil([&crab] { return crab.grabAttack->IsGrabbing(); }, 1.5f));
    crab.life->TakeDamage(Hazard(1000), true);
    RunFrames(1);
    // The fish counts as let go once its body is enabled again and it hangs from no parent;
    // otherwise it would stay tied to the dead crab.
    EXPECT_TRUE(Fish().cRigidBody2D->IsEnabled());
    EXPECT_EQ(Fish().Object().Parent(), nullptr);
}

TEST_F(ReefFishAbilityTest, HeartBubblesBurstOnceAndHurtAllRound) {
    StartAs("characters/puffer", R"(
- {use: test/dummy, name: Struck, at: [12, 0]}
- {use: test/dummy, name: Beside, at: [12, 2.5]}
- {use: test/dummy, name: Far, at: [12, 9]})");
    // The blaster emits directly, so this tests the bubble itself and no ability. Beside lies 2.5
    // units from Struck and Far 9, so the burst has to reach past the one but not as far as the
    // other.
    Fish().blaster->Emit(1);
    ASSERT_TRUE(RunUntil([] { return Wild("Struck").life->Life() < 100; }, 1));
    EXPECT_LT(Wild("Beside").life->Life(), 100);
    EXPECT_EQ(Wild("Far").life->Life(), 100);
    const float struck = Wild("Struck").life->Life();
    RunFor(1.5f);
    EXPECT_EQ(Wild("Struck").life->Life(), struck);

    // One that reaches nothing bursts at the end of its way.
    Fish().Object().SetRotation(90);
    Fish().blaster->Emit(1);
    RunFor(1.5f);
    EXPECT_EQ(Fish().blaster->Particles().size(), 0u);
}

TEST_F(ReefFishAbilityTest, ASpineBallHardensGrowsAndSparesItsThrower) {
    StartAs("characters/sea_star");
    const Ability& drop = Shipped("drop_object#rank2");
    drop.Activate(Fish());
    RunFrames(1);
    const auto balls = World::FindAll<DropObjectEffect>();
    ASSERT_EQ(balls.size(), 1u);
    const Ref<DropObjectEffect> ball = balls.front();
    // The collider is off at first, which lets the ball leave the fish without touching it; the
    // later check that the fish took no damage depends on this.
    EXPECT_FALSE(ball->Find<Collider>()->IsEnabled());
    EXPECT_GT(ball->Find<RigidBody>()->velocity.x, 10);
    // It grows in game time, so not while the game is paused.
    const float thrownAt = ball->Object().LocalScale().x;
    GameManager::SetState(GameState::Paused);
    // RunFor goes on through the pause. If the growth followed that clock, the scale would have
    // changed by the comparison below.
    RunFor(0.6f);
    EXPECT_FLOAT_EQ(ball->Object().LocalScale().x, thrownAt);
    GameManager::SetState(GameState::Active);
    RunFor(0.6f);
    EXPECT_TRUE(ball->Find<Collider>()->IsEnabled());
    EXPECT_NEAR(ball->Object().LocalScale().x, 1.25f, 0.01f);
    EXPECT_FALSE(Fish().playerLife->hasTakenDamage);

    // The wild fish uses the same ability but lets the ball go almost at rest, below a speed of 1,
    // where the player's leaves at more than 10.
    drop.Activate(Wild("Wild"));
    RunFrames(1);
    const auto dropped = World::FindAll<DropObjectEffect>();
    EXPECT_TRUE(std::ranges::any_of(dropped, [](const Ref<DropObjectEffect>& copy) {
        return copy->Object().IsActive() && glm::length(copy->Find<RigidBody>()->velocity) < 1;
    }));
}

TEST_F(ReefFishAbilityTest, TheCrabLeapsWellAboveWhatItCanWalkOnAndComesBackDown) {
    StartAs("characters/crab", "- {name: Floor, layer: Obstacle, at: [0, -4], BoxCollider: {size: [200, 2]}}");
    // Vertical speed is also near zero at the top of a leap and before the first fall, so the
    // height is tested too. The floor's top lies at y = -3, and a crab resting on it is below 0.
    const auto isStanding = [] { return std::abs(Fish().cRigidBody2D->velocity.y) < 0.5f && Fish().Position().y < 0; };
    ASSERT_TRUE(RunUntil(isStanding, 3));
    const float floor = Fish().Position().y;
    Shipped("bounce#rank1").Activate(Fish());
    float highest = floor;
    // The condition also keeps the running maximum while the crab moves. It demands that the crab
    // has risen above the floor first, or it would be met at the start, with the crab still
    // standing. The last check catches one that is still in the air after 4 seconds.
    RunUntil([&] { return (highest = std::max(highest, Fish().Position().y)) > floor && isStanding(); }, 4);
    EXPECT_GT(highest - floor, 15);
    EXPECT_NEAR(Fish().Position().y, floor, 0.5f);
}

TEST_F(ReefFishAbilityTest, TheSeaStarClingsAndDartsOffWhereItAims) {
    StartAs("characters/sea_star", "- {name: Floor, layer: Obstacle, at: [0, -4], BoxCollider: {size: [200, 2]}}");
    ASSERT_TRUE(RunUntil([] { return Fish().cRigidBody2D->kinematic; }, 6));
    Fish().aimIndicator->SetAimIndicator({-1, 1});
    Shipped("direction_dash#rank1").Activate(Fish());
    RunFrames(1);
    EXPECT_FALSE(Fish().cRigidBody2D->kinematic);
    EXPECT_GT(Fish().cRigidBody2D->velocity.y, 10);
    EXPECT_LT(Fish().cRigidBody2D->velocity.x, -10);
}

class ReefFishHudTest : public HudTest {
protected:
    ReefFishHudTest() {
        Write("Singletons/CharacterManager", "CharacterManager: {characters: [characters/pip, characters/crab]}");
        // The crab is claimed, then made active, and given a Secondary stat so that its claw slot
        // has an ability to use.
        beforeLoading = [] {
            Character& crab = Resources::Load<Character>("characters/crab");
            CharacterManager::Instance().ClaimCharacter(crab, false);
            CharacterManager::Instance().ActivateCharacter(crab);
            crab.AddPassiveStat(StatType::Secondary);
        };
    }

    static const Ability& Shipped(const std::string& name) { return Resources::Load<Ability>("abilities/" + name); }

    // Goes by type and by characterOrder 0, since a friend's slot can have the same type. It
    // returns a reference, so a search without a match throws.
    static AbilityCooldown& Slot(StatType type) {
        for (const Ref<AbilityCooldown>& slot : World::FindAll<AbilityCooldown>()) {
            if (slot->type == type && slot->characterOrder == 0) return *slot;
        }
        throw std::logic_error("no such slot");
    }
};

TEST_F(ReefFishHudTest, TheClawButtonStaysOnWhileSomethingIsHeldAndLetsGoWhenPressedAgain) {
    StartHud("- {use: test/dummy, name: Prey, at: [7, 0.8], scale: 0.6}");
    AbilityCooldown& claw = Slot(StatType::Secondary);
    claw.UseAbility();
    ASSERT_TRUE(RunUntil([] { return Fish().grabAttack->IsGrabbing(); }, 0.4f));
    RunFrames(2);
    EXPECT_TRUE(claw.IsToggledOn());
    // A press within the ability's interval is refused, so the one that lets go has to wait for it
    // to pass.
    RunFor(Shipped("grab#rank1").interval);
    claw.UseAbility();
    RunFrames(1);
    EXPECT_FALSE(Fish().grabAttack->IsGrabbing());
    EXPECT_FALSE(claw.IsToggledOn());
}
}  // namespace
}  // namespace kelvarra
