#include "creatures/attacks/contact_attacks.h"
#include "creatures/attacks/grab_attack.h"
#include "creatures/life/shield_life.h"
#include "engine/animation/animator.h"
#include "engine/data/resources.h"
#include "engine/graphics/particles/particle_emitter.h"
#include "engine/graphics/sprite_mesh.h"
#include "engine/scene/world.h"
#include "meta/characters/character_manager.h"
#include "player/abilities/drop_object_effect.h"
#include "player/ability.h"
#include "player/input_controller.h"
#include "support/arena_test.h"

namespace kelvarra {
namespace {

// The turtle, puffer, squid, crab and sea star, each with the abilities it ships with, fired from their assets on the
// played fish and on a wild creature that carries the same parts.

/// What an ability may change on its user, and must give back.
std::string StateOf(const Creature& user) {
    const auto flag = [&user](const char* name) { return user.animator && user.animator->GetBool(name); };
    const auto* fish = dynamic_cast<const Player*>(&user);
    const auto* ai = dynamic_cast<const CreatureAI*>(&user);
    return fmt::format(
        "damageable {} biteSizeRule {} biteType {} speed {} gravity {} layer {} alpha {} steered {} ramming {} "
        "shelled {} holding {} thrusting {} flags {}{}{}",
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
    float after;
};

Vec2 Velocity(const Creature& user) {
    return user.cRigidBody2D->velocity;
}

bool SpineBallFlying() {
    const auto balls = World::FindAll<DropObjectEffect>();
    return std::ranges::any_of(balls, [](const Ref<DropObjectEffect>& ball) { return ball->Object().IsActive(); });
}

const std::vector<Kind>& Kinds() {
    static const std::vector<Kind> kinds{
        {"shell#rank2", "characters/turtle", "{CreatureAI: {shell: ShellAttack}, ShellAttack: {enabled: false}}",
         [](Creature& user) {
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
             return user.propell->IsEmitting() && glm::dot(Velocity(user), user.Object().Right()) > 5;
         },
         0.5f},
        {"sneak#rank1", "characters/squid", "{CreatureAI: {ps: ./Wake}, children: [{name: Wake, ParticleEmitter: {}}]}",
         [](Creature& user) {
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

class AbilityTableTest : public ArenaTest {
protected:
    AbilityTableTest() {
        Write("Singletons/CharacterManager",
              "CharacterManager: {characters: [characters/pip, test/buddy, characters/turtle, characters/puffer, "
              "characters/squid, characters/crab, characters/sea_star]}");
    }

    static const Ability& Shipped(const std::string& name) { return Resources::Load<Ability>("abilities/" + name); }

    /// Open water with the kind's fish under control, Buddy as its friend, and its wild form facing it from `at`.
    void StartWith(const Kind& kind, Vec2 at = {12, 0}) {
        const std::string parts = kind.wildParts.substr(1, kind.wildParts.size() - 2);
        Write("test/wild", "{extends: test/dummy, name: Wild" + (parts.empty() ? "" : ", " + parts) + "}");
        beforeLoading = [character = kind.character] {
            Character& main = Resources::Load<Character>(character);
            Character& buddy = Resources::Load<Character>("test/buddy");
            CharacterManager::Instance().ClaimCharacter(main, false);
            CharacterManager::Instance().ActivateCharacter(main);
            CharacterManager::Instance().ClaimCharacter(buddy, false);
            FriendProgress friendship = main.ClaimOrUpgradeFriend(buddy);
            main.ActivateFriend(friendship, buddy);
        };
        StartArena(fmt::format("- {{use: test/wild, at: [{}, {}], rotation: 180}}", at.x, at.y));
        Wild("Wild").targetTransform = Fish().Object();
    }
};

TEST_F(AbilityTableTest, EachKindWorksForThePlayedFishAndIsUndoneBySwitchingAway) {
    for (const Kind& kind : Kinds()) {
        if (getenv("KIND") && kind.ability != getenv("KIND")) continue;
        SCOPED_TRACE(kind.ability);
        StartWith(kind);
        Player& fish = Fish();
        ASSERT_EQ(fish.character.Get(), &Resources::Load<Character>(kind.character));
        const std::string before = StateOf(fish);
        Shipped(kind.ability).Activate(fish);
        RunFor(kind.after);
        EXPECT_TRUE(kind.shows(fish));
        Player::SwitchCharacter(Player::kFriendIndex);
        EXPECT_EQ(StateOf(fish), before);
    }
}

TEST_F(AbilityTableTest, EachKindWorksForAWildCreatureAndEndsWithIt) {
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.ability);
        StartWith(kind);
        CreatureAI& wild = Wild("Wild");
        const std::string fishBefore = StateOf(Fish());
        const Ability& ability = Shipped(kind.ability);
        ability.Activate(wild);
        RunFor(ability.chargeTime + kind.after);
        EXPECT_TRUE(kind.shows(wild));
        // What it did to the player's fish does not outlive it.
        wild.life->TakeDamage(Hazard(1000), true);
        RunFrames(1);
        EXPECT_EQ(StateOf(Fish()), fishBefore);
    }
}

}  // namespace
}  // namespace kelvarra
