/*
 * Fires the shipped abilities of five sea creatures and checks what they do and what they leave
 * behind. One table gives each ability its character, the parts a wild user needs and a test for
 * its visible effect; three tests run through the whole table, for the played fish, for a wild
 * creature and for a scene change in mid-use. StateOf turns a creature's changeable state into
 * text, so comparing it before and after shows whatever was not given back. The tests after the
 * table reuse its setup for single abilities and their numbers, and the last one works the claw
 * through its button on the HUD.
 */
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

// The turtle, puffer, squid, crab and sea star, each with the abilities it ships with, fired from their assets on the
// played fish and on a wild creature that carries the same parts.

/// What an ability may change on its user, and must give back. A shield bubble is left out: it wears away by itself,
/// and comes back with a fish that was switched away.
std::string StateOf(const Creature& user) {
    // A creature without an animator reads as false for each flag, so wild and played users can
    // share the same text.
    const auto flag = [&user](const char* name) { return user.animator && user.animator->GetBool(name); };
    const auto* fish = dynamic_cast<const Player*>(&user);
    // The user must be either a Player or a CreatureAI, because the pointer is used without a
    // check below when the other cast fails.
    const auto* ai = dynamic_cast<const CreatureAI*>(&user);
    // Text is compared instead of single values so that a failure prints both states in full.
    // Optional parts that are missing count as false, while life, bite, body and sprite have to be
    // there. A fish counts as steered while its input is on, a wild creature while its actions are
    // not locked.
    return fmt::format(
        "damageable {} biteSizeRule {} biteType {} speed {} gravity {} layer {} alpha {} steered {} ramming {} "
        "shelled {} holding {} thrusting {} Shelled {} isPuffed {} Charge {}",
        user.life->IsDamageable(), user.biteAttack->sizeDoesMatter, static_cast<int>(user.biteAttack->attackType),
        user.movementSpeed.GetValue(), user.cRigidBody2D->gravityScale, user.Object().GetLayer().index,
        user.cSpriteMeshInstace->color.a, fish ? fish->inputController->IsEnabled() : !ai->actionLocked,
        user.collision && user.collision->isActive, user.shell && user.shell->IsEnabled(),
        user.grabAttack && user.grabAttack->IsGrabbing(), user.propell && user.propell->IsEmitting(), flag("Shelled"),
        flag("isPuffed"), flag("Charge"));
}

struct Kind {
    std::string ability;
    std::string character;
    /// The parts that the wild form needs, as further YAML of `test/dummy`.
    std::string wildParts;
    /// The defining effect, looked for `after` seconds after the use.
    std::function<bool(Creature& user)> shows;
    // The test with the played fish waits just this long, while the other two that run through the
    // table add the ability's chargeTime.
    float after;
};

Vec2 Velocity(const Creature& user) {
    return user.cRigidBody2D->velocity;
}

bool SpineBallFlying() {
    // A ball counts only while its object is active, so one that is switched off is not taken for
    // a flying one.
    const auto balls = World::FindAll<DropObjectEffect>();
    return std::ranges::any_of(balls, [](const Ref<DropObjectEffect>& ball) { return ball->Object().IsActive(); });
}

// The order matters: other tests pick entries by index, 0 for the shell, 2 for the puff, 4 for the
// ink and 7 for the grab. New entries belong at the end.
const std::vector<Kind>& Kinds() {
    static const std::vector<Kind> kinds{
        {"shell#rank2", "characters/turtle", "{CreatureAI: {shell: ShellAttack}, ShellAttack: {enabled: false}}",
         [](Creature& user) {
             // Two of these signs could come from something else, so the raised gravity has to be
             // there as well.
             return user.shell->IsEnabled() && !user.life->IsDamageable() && user.cRigidBody2D->gravityScale == 45;
         },
         0.3f},
        {"bubble#rank1", "characters/turtle",
         "{CreatureAI: {shieldLife: ./Shield/ShieldLife}, children: [{use: fish/parts/shield, layer: Creature}]}",
         [](Creature& user) { return user.shieldLife->Object().IsActive() && !user.life->IsDamageable(); }, 0.5f},
        {"puff#rank1", "characters/puffer",
         "{CreatureAI: {collision: CollisionAttack}, CollisionAttack: {isActive: false}}",
         [](Creature& user) { return user.collision->isActive && !user.life->IsDamageable(); }, 0.5f},
        {"blaster#rank3", "characters/puffer",
         R"({CreatureAI: {blaster: ./Blaster}, children: [{name: Blaster, at: [1.5, 0], Attack: {creature: Creature, damage: 1},
             BlasterParticle: {attack: .}, ParticleEmitter: {playOnEnable: false, speed: 20, lifetime: 1, collidesWith: Player}}]})",
         [](Creature& user) { return user.blaster->IsPlaying(); }, 0.3f},
        {"ink#rank2", "characters/squid",
         R"({CreatureAI: {ps: ./Ink}, children: [{name: Ink, InkParticle: {}, ParticleEmitter: {playOnEnable: false, loop: true,
             rate: 30, direction: 0, speed: 20, collidesWith: Player, onTouch: PassThrough}}]})",
         [](Creature& user) {
             // A wild squid drifts in its ink; a played one jets.
             if (!Ref(user).As<Player>()) return user.ps->IsEmitting();
             // The dot product takes only the speed in the direction the fish is facing, so
             // sinking or drifting sideways does not pass for a jet.
             return user.propell->IsEmitting() && glm::dot(Velocity(user), user.Object().Right()) > 5;
         },
         0.5f},
        {"sneak#rank1", "characters/squid", "{CreatureAI: {ps: ./Wake}, children: [{name: Wake, ParticleEmitter: {}}]}",
         [](Creature& user) {
             // The layer hides the squid from others and the low alpha shows it to the player;
             // both belong to the effect.
             return user.Object().GetLayer() == Layer::Named("Sneak") && user.cSpriteMeshInstace->color.a < 0.3f;
         },
         0.5f},
        {"bounce#rank1", "characters/crab", "{}", [](Creature& user) { return glm::length(Velocity(user)) > 10; },
         0.1f},
        {"grab#rank1", "characters/crab",
         R"({CreatureAI: {grabAttack: ./Claw/GrabAttack}, children: [{name: Claw, at: [2, 0], active: false,
             CircleCollider: {radius: 1.2, trigger: true}, GrabAttack: {creature: Creature, grabTransform: ., grabMask: Player}}]})",
         [](Creature& user) { return user.grabAttack->Object().IsActive(); }, 0.2f},
        {"direction_dash#rank1", "characters/sea_star", "{}",
         [](Creature& user) { return glm::length(Velocity(user)) > 10; }, 0.1f},
        {"drop_object#rank1", "characters/sea_star", "{}", [](Creature&) { return SpineBallFlying(); }, 0.2f},
    };
    return kinds;
}

// Sets up an arena in which the same ability can be fired by the played fish and by a wild
// creature. Abilities are loaded by name and rank, such as shell#rank2.
class AbilityTableTest : public ArenaTest {
protected:
    // Written in the constructor, before any start reads it. The list has to hold the character of
    // every entry in Kinds and the buddy, since StartWith claims them through this manager.
    AbilityTableTest() {
        Write("Singletons/CharacterManager",
              "CharacterManager: {characters: [characters/pip, test/buddy, characters/turtle, characters/puffer, "
              "characters/squid, characters/crab, characters/sea_star]}");
    }

    static const Ability& Shipped(const std::string& name) { return Resources::Load<Ability>("abilities/" + name); }

    /// Open water with the kind's fish under control, Buddy as its friend, its wild form facing it from `at`, and
    /// further `objects`.
    void StartWith(const Kind& kind, Vec2 at = {12, 0}, const std::string& objects = "") {
        // Strips the outer braces so that the parts can be joined to the other keys of the wild
        // creature. An entry without parts must still be written as {}, which leaves an empty text
        // and adds no comma; an empty string would make substr throw.
        const std::string parts = kind.wildParts.substr(1, kind.wildParts.size() - 2);
        Write("test/wild", "{extends: test/dummy, name: Wild" + (parts.empty() ? "" : ", " + parts) + "}");
        // The name is captured by value because the function is stored in the fixture and outlasts
        // this call, while kind may be a temporary, as in StartAs.
        beforeLoading = [character = kind.character] {
            Character& main = Resources::Load<Character>(character);
            Character& buddy = Resources::Load<Character>("test/buddy");
            // A character is claimed before it is activated, and the buddy before it becomes a
            // friend. The friend is needed because switching to it is how the first test ends an
            // ability.
            CharacterManager::Instance().ClaimCharacter(main, false);
            CharacterManager::Instance().ActivateCharacter(main);
            CharacterManager::Instance().ClaimCharacter(buddy, false);
            FriendProgress friendship = main.ClaimOrUpgradeFriend(buddy);
            main.ActivateFriend(friendship, buddy);
        };
        StartArena(fmt::format("- {{use: test/wild, at: [{}, {}], rotation: 180}}\n{}", at.x, at.y, objects));
        // Set by hand so that abilities which aim have a target at once, without waiting for the
        // creature to notice the fish.
        Wild("Wild").targetTransform = Fish().Object();
    }
};

TEST_F(AbilityTableTest, EachKindWorksForThePlayedFishAndIsUndoneBySwitchingAway) {
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.ability);
        StartWith(kind);
        Player& fish = Fish();
        ASSERT_EQ(fish.character.Get(), &Resources::Load<Character>(kind.character));
        // Taken before the use and compared after the switch. DeActivate is not called, so
        // switching away has to undo the ability by itself.
        const std::string before = StateOf(fish);
        Shipped(kind.ability).Activate(fish);
        RunFor(kind.after);
        EXPECT_TRUE(kind.shows(fish));
        Player::SwitchCharacter(Player::kFriendIndex);
        // Looks at the fish that was left, not at the friend now being played.
        EXPECT_EQ(StateOf(fish), before);
    }
}

TEST_F(AbilityTableTest, EachKindWorksForAWildCreatureAndEndsWithIt) {
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.ability);
        StartWith(kind);
        CreatureAI& wild = Wild("Wild");
        // It is the player's fish that is compared here, not the wild creature, which is dead by
        // then. An ability may have stunned, caught or hurt the fish in the meantime.
        const std::string fishBefore = StateOf(Fish());
        const Ability& ability = Shipped(kind.ability);
        ability.Activate(wild);
        RunFor(ability.chargeTime + kind.after);
        EXPECT_TRUE(kind.shows(wild));
        // What it did to the player's fish does not outlive it.
        wild.life->TakeDamage(Hazard(1000), true);
        // Gives the scene one frame to act on the death, but not long enough for a stun to run out
        // by itself.
        RunFrames(1);
        EXPECT_EQ(StateOf(Fish()), fishBefore);
    }
}

TEST_F(AbilityTableTest, EachKindLeavesNothingBehindWhenTheSceneChangesMidUse) {
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.ability);
        // Closer than the usual 12, so that the two users also affect each other while both
        // abilities are running.
        StartWith(kind, {6, 0});
        const Ability& ability = Shipped(kind.ability);
        ability.Activate(Fish());
        ability.Activate(Wild("Wild"));
        RunFor(ability.chargeTime + kind.after);
        LoadScene("test/arena");
        RunFor(1);
        EXPECT_EQ(Time::Scale(), 1);
        // Fish is looked up again after the scene change, as the objects of the old scene must not
        // be used any more. The time scale outlives a scene, so it is checked as well.
        EXPECT_TRUE(Fish().life->IsDamageable());
        EXPECT_TRUE(Fish().inputController->IsEnabled());
    }
}

// What the table cannot show: what the kinds do to others, their numbers, and the choices left open.

class ReefFishAbilityTest : public AbilityTableTest {
protected:
    /// The character's fish under control, with `objects` about it and a bare wild fish far above.
    void StartAs(const std::string& character, const std::string& objects = "") {
        // StartWith reads only the character and the wild parts, so the ability, the check and the
        // time can stay empty. At a height of 60 the wild fish is out of the way.
        StartWith({"", character, "{}", nullptr, 0}, {0, 60}, objects);
    }
};

TEST_F(ReefFishAbilityTest, ModesChangeTheSpeedAndGiveBackOnlyWhatTheyTook) {
    struct Case {
        const char* character;
        const char* ability;
        // Seconds until the mode takes hold; the puffer has to swell up first.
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
        // The base of 55 and this 20 make 75. Half of that is 37.5, which reads as 38, and
        // sneaking gives 75 + 20 = 95.
        fish.movementSpeed.AddModifier(20);
        Shipped(mode.ability).Activate(fish);
        RunFor(mode.pending + 0.1f);
        EXPECT_EQ(fish.movementSpeed.GetValue(), mode.during);
        EXPECT_EQ(fish.life->IsDamageable(), mode.damageable);
        Shipped(mode.ability).DeActivate(fish);
        // Must be 75 and not 55: ending a mode takes back its own change and leaves the power-up
        // alone.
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
    // Half of the 0.4 seconds allowed for swelling, so the spikes are still to come when the puff
    // is called off.
    RunFor(0.2f);
    puff.DeActivate(fish);
    // Long enough for a spike step that was still pending to show itself.
    RunFor(1);
    EXPECT_FALSE(fish.collision->isActive);
    EXPECT_TRUE(fish.life->IsDamageable());
    EXPECT_EQ(fish.movementSpeed.GetValue(), speed);
    EXPECT_FALSE(fish.animator->GetBool("isPuffed"));
}

TEST_F(ReefFishAbilityTest, AWildShellOrPuffIsSwitchedOffByItsNextUse) {
    for (const Kind& kind : {Kinds()[0], Kinds()[2]}) {
        SCOPED_TRACE(kind.ability);
        StartWith(kind);
        CreatureAI& wild = Wild("Wild");
        const Ability& ability = Shipped(kind.ability);
        ability.Activate(wild);
        RunFor(kind.after);
        ASSERT_TRUE(ability.IsActive(wild));
        // For these two modes a wild creature uses Activate as a toggle; the second call ends the
        // mode without a DeActivate.
        ability.Activate(wild);
        EXPECT_FALSE(ability.IsActive(wild));
        EXPECT_TRUE(wild.life->IsDamageable());
    }
}

TEST_F(ReefFishAbilityTest, ABarracudaNeitherSeesNorBitesASneakingFish) {
    // The run without sneaking is the control. It shows that the barracuda does find and bite the
    // fish within these four seconds, so the other run means something.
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
    // The stun has to take away the bite as well as the actions, or touching the fish would still
    // hurt it.
    EXPECT_FALSE(Wild("Chaser").biteAttack->isActive);
    // Once the cloud has thinned out and its last touch has worn off.
    RunFor(4);
    EXPECT_FALSE(Wild("Chaser").actionLocked);
    EXPECT_TRUE(Wild("Chaser").biteAttack->isActive);
}

TEST_F(ReefFishAbilityTest, InkDoesNotCutShortALockThatWasThereBefore) {
    StartAs("characters/squid", "- {use: test/dummy, name: Chaser, at: [-6, 0]}");
    // Stands for a lock with another cause, such as charging up. Locks are held side by side, and
    // the creature is free only when the last one is released.
    Hold chargingUp = Wild("Chaser").HoldActions();
    Shipped("ink#rank2").Activate(Fish());
    const InkParticle& ink = Fish().propell->Get<InkParticle>();
    // The lock cannot show that the ink has struck, as it is already on, so the list of stunned
    // creatures is watched instead.
    ASSERT_TRUE(RunUntil([&ink] { return !ink.stunnedCreatures.empty(); }, 1.5f));
    RunFor(4);
    // The stun is over by now, and its end must have released only its own hold.
    EXPECT_TRUE(Wild("Chaser").actionLocked);
    chargingUp.Release();
    EXPECT_FALSE(Wild("Chaser").actionLocked);
}

TEST_F(ReefFishAbilityTest, AWildSquidsInkLetsTheFishGoWhenTheSquidDies) {
    StartWith(Kinds()[4], {8, 0});
    CreatureAI& squid = Wild("Wild");
    Shipped("ink#rank2").Activate(squid);
    // For the played fish a stun means that its input is switched off.
    ASSERT_TRUE(RunUntil([] { return !Fish().inputController->IsEnabled(); }, 2));
    squid.life->TakeDamage(Hazard(1000), true);
    // A single frame is too short for the stun to wear off, so it must be the squid's death that
    // frees the fish.
    RunFrames(1);
    EXPECT_TRUE(Fish().inputController->IsEnabled());
}

TEST_F(ReefFishAbilityTest, AClawHoldsWhatItCatchesUntilItLetsGo) {
    StartAs("characters/crab", "- {use: test/dummy, name: Prey, at: [5, 0.8], scale: 0.6}");
    const Ability& grab = Shipped("grab#rank1");
    grab.Activate(Fish());
    ASSERT_TRUE(RunUntil([] { return Fish().grabAttack->IsGrabbing(); }, 0.4f));
    RunFrames(1);
    // The toggle follows whether something is held, not whether the claw was used. It falls back
    // as soon as the claw lets go.
    EXPECT_TRUE(grab.ToggleCondition());
    grab.DeActivate(Fish());
    EXPECT_FALSE(Fish().grabAttack->IsGrabbing());
    EXPECT_FALSE(grab.ToggleCondition());
}

TEST_F(ReefFishAbilityTest, AWildClawLetsGoOfTheFishWhenItDies) {
    // A fish that hovers, where the claw can reach it.
    Kind grab = Kinds()[7];
    // Changes a copy, so the shared table keeps its crab.
    grab.character = "characters/turtle";
    StartWith(grab, {5, 0});
    CreatureAI& crab = Wild("Wild");
    Shipped("grab#rank1").Activate(crab);
    ASSERT_TRUE(RunUntil([&crab] { return crab.grabAttack->IsGrabbing(); }, 1.5f));
    crab.life->TakeDamage(Hazard(1000), true);
    RunFrames(1);
    // A caught fish has its body switched off and hangs on the claw as a child. Both have to be
    // undone, or it could not swim and would stay tied to a dead crab.
    EXPECT_TRUE(Fish().cRigidBody2D->IsEnabled());
    EXPECT_EQ(Fish().Object().Parent(), nullptr);
}

TEST_F(ReefFishAbilityTest, HeartBubblesBurstOnceAndHurtAllRound) {
    StartAs("characters/puffer", R"(
- {use: test/dummy, name: Struck, at: [12, 0]}
- {use: test/dummy, name: Beside, at: [12, 2.5]}
- {use: test/dummy, name: Far, at: [12, 9]})");
    Fish().blaster->Emit(1);
    // The neighbour at a distance of 2.5 has to be hurt by the same burst, and the one at 9 must
    // not.
    ASSERT_TRUE(RunUntil([] { return Wild("Struck").life->Life() < 100; }, 1));
    EXPECT_LT(Wild("Beside").life->Life(), 100);
    EXPECT_EQ(Wild("Far").life->Life(), 100);
    const float struck = Wild("Struck").life->Life();
    RunFor(1.5f);
    // The life stays the same for another 1.5 seconds, so the bubble that burst did not strike
    // again.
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
    // The ball starts inside its thrower's reach. Leaving the collider off until it has hardened
    // keeps it from hurting the fish that threw it.
    EXPECT_FALSE(ball->Find<Collider>()->IsEnabled());
    EXPECT_GT(ball->Find<RigidBody>()->velocity.x, 10);
    RunFor(0.6f);
    EXPECT_TRUE(ball->Find<Collider>()->IsEnabled());
    EXPECT_NEAR(ball->Object().LocalScale().x, 1.25f, 0.01f);
    EXPECT_FALSE(Fish().playerLife->hasTakenDamage);

    // A wild creature lets the ball fall with hardly any speed, where the played fish throws it at
    // more than 10. The search takes any matching ball, because the first one may still be in the
    // scene.
    drop.Activate(Wild("Wild"));
    RunFrames(1);
    const auto dropped = World::FindAll<DropObjectEffect>();
    EXPECT_TRUE(std::ranges::any_of(dropped, [](const Ref<DropObjectEffect>& copy) {
        return copy->Object().IsActive() && glm::length(copy->Find<RigidBody>()->velocity) < 1;
    }));
}

TEST_F(ReefFishAbilityTest, TheCrabLeapsWellAboveWhatItCanWalkOnAndComesBackDown) {
    StartAs("characters/crab", "- {name: Floor, layer: Obstacle, at: [0, -4], BoxCollider: {size: [200, 2]}}");
    // A low vertical speed alone is not enough, since it also occurs at the top of a leap. The
    // floor's upper edge is at -3, so a crab standing on it is below 0.
    const auto isStanding = [] { return std::abs(Fish().cRigidBody2D->velocity.y) < 0.5f && Fish().Position().y < 0; };
    ASSERT_TRUE(RunUntil(isStanding, 3));
    const float floor = Fish().Position().y;
    Shipped("bounce#rank1").Activate(Fish());
    float highest = floor;
    // The condition also records the highest point on each call. It demands that the crab has
    // risen above the floor first, otherwise the wait would end before the leap.
    RunUntil([&] { return (highest = std::max(highest, Fish().Position().y)) > floor && isStanding(); }, 4);
    EXPECT_GT(highest - floor, 15);
    EXPECT_NEAR(Fish().Position().y, floor, 0.5f);
}

TEST_F(ReefFishAbilityTest, TheSeaStarClingsAndDartsOffWhereItAims) {
    StartAs("characters/sea_star", "- {name: Floor, layer: Obstacle, at: [0, -4], BoxCollider: {size: [200, 2]}}");
    // The star sinks to the floor and clings there, which shows as a kinematic body.
    ASSERT_TRUE(RunUntil([] { return Fish().cRigidBody2D->kinematic; }, 6));
    Fish().aimIndicator->SetAimIndicator({-1, 1});
    Shipped("direction_dash#rank1").Activate(Fish());
    RunFrames(1);
    // Clinging has to end for the dash, as forces and gravity do not move a kinematic body.
    EXPECT_FALSE(Fish().cRigidBody2D->kinematic);
    EXPECT_GT(Fish().cRigidBody2D->velocity.y, 10);
    EXPECT_LT(Fish().cRigidBody2D->velocity.x, -10);
}

// Puts the crab under control in the real HUD, so that the ability is used through its button and
// cooldown instead of being called directly.
class ReefFishHudTest : public HudTest {
protected:
    ReefFishHudTest() {
        Write("Singletons/CharacterManager", "CharacterManager: {characters: [characters/pip, characters/crab]}");
        beforeLoading = [] {
            Character& crab = Resources::Load<Character>("characters/crab");
            CharacterManager::Instance().ClaimCharacter(crab, false);
            CharacterManager::Instance().ActivateCharacter(crab);
            crab.AddPassiveStat(StatType::Secondary);
        };
    }

    static const Ability& Shipped(const std::string& name) { return Resources::Load<Ability>("abilities/" + name); }

    // There can be slots for more than one character; order 0 is the one the test presses. A
    // missing slot throws, which fails the test with a clear message instead of a null access.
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
    // Gives the button time to take up the claw's new state before it is read.
    RunFrames(2);
    EXPECT_TRUE(claw.IsToggledOn());
    // A second press counts only after the cooldown, so the interval has to pass first. The prey
    // stays held meanwhile, and the press then lets go instead of grabbing again.
    RunFor(Shipped("grab#rank1").interval);
    claw.UseAbility();
    RunFrames(1);
    EXPECT_FALSE(Fish().grabAttack->IsGrabbing());
    EXPECT_FALSE(claw.IsToggledOn());
}
}  // namespace
}  // namespace kelvarra
