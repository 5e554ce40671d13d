/*
 * Supports ability tests driven by a table, where GetParam() is one row with the ability, the
 * fish, the objects about it and the time to wait. The start methods build the arena for the fish
 * under control or for a wild user, Rank and WildForm load the abilities, and RunOut brings a use
 * to its end. LastingState::Of takes a snapshot of what an ability could leave changed, and
 * LockedCreatures names those still held, so that before and after can be compared.
 */
#include "support/ability_table.h"

#include "creatures/attacks/contact_attacks.h"
#include "creatures/attacks/grab_attack.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/data/resources.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/lines/trail_renderer.h"
#include "engine/graphics/particles/particle_emitter.h"
#include "engine/graphics/sprite_mesh.h"
#include "engine/scene/world.h"
#include "engine/time.h"
#include "meta/characters/character_manager.h"
#include "player/input_controller.h"

namespace kelvarra {

namespace {

bool Emitting(const Ref<ParticleEmitter>& particles) {
    return particles && particles->IsEmitting();
}

// The flags are asked in a fixed order, so equal poses give equal text: with Charge and Open set
// it is "Charge Open". A user without an animator gives an empty string.
std::string PosesOf(const Creature& user) {
    std::string poses;
    if (!user.animator) return poses;
    for (const char* flag : {"Charge", "Charging", "Open", "Propell", "Shelled", "consuming", "isPuffed"}) {
        if (user.animator->GetBool(flag)) poses += std::string(poses.empty() ? "" : " ") + flag;
    }
    return poses;
}

}  // namespace

// Parts that a creature may lack count as off, or as a clear trail. Life, bite attack, body,
// sprite mesh and audio source are read without a test and have to be there. Steered means an
// unlocked AI for a wild creature and an enabled input controller for a fish; a fish without a
// controller counts as steered.
LastingState LastingState::Of(const Creature& user) {
    const auto* ai = dynamic_cast<const CreatureAI*>(&user);
    const auto input = user.Object().Find<InputController>();
    return {.damageable = user.life->IsDamageable(),
            .indestructible = user.life->indestructible,
            .sizeMatters = user.biteAttack->sizeDoesMatter,
            .biteType = user.biteAttack->attackType,
            .biteListened = user.biteAttack->OnAttackHit.HasSubscribers(),
            .biting = user.biteAttack->isActive,
            .speed = user.movementSpeed.GetValue(),
            .speedModifiers = user.movementSpeed.modifiers,
            .passiveSpeed = user.movementSpeed.passiveValue,
            .gravity = user.cRigidBody2D->gravityScale,
            .layer = user.Object().GetLayer().index,
            .color = user.cSpriteMeshInstace->color,
            .volume = user.audioSource->volume,
            .steered = ai ? !ai->actionLocked : !input || input->IsEnabled(),
            .free = user.cRigidBody2D->IsEnabled() && !user.Object().Parent(),
            .ramming = user.collision && user.collision->isActive,
            .shelled = user.shell && user.shell->IsEnabled(),
            .holding = user.grabAttack && user.grabAttack->IsGrabbing(),
            .clawOut = user.grabAttack && user.grabAttack->Object().IsActiveSelf(),
            .thrusting = Emitting(user.propell),
            .waking = Emitting(user.ps),
            .blasting = Emitting(user.blaster),
            .skillShown = user.skillObject && user.skillObject->IsActiveSelf(),
            .spinning = user.spinAttack && user.spinAttack->Object().IsActiveSelf(),
            .trail = user.trail ? user.trail->color : Color::Clear(),
            .poses = PosesOf(user),
            .timeScale = Time::Scale(),
            .fixedStep = Time::FixedStep(),
            .warped = Camera::Main() && Camera::Main()->fullScreenPass};
}

// GoogleTest calls this to describe a state in a failed comparison. Of the two colours just the
// alpha is printed, so states that differ in hue alone read the same.
void PrintTo(const LastingState& state, std::ostream* out) {
    *out << fmt::format(
        "damageable {} indestructible {} sizeMatters {} bite {} listened {} biting {} speed {} modifiers [{}] "
        "passive {} gravity {} layer {} alpha {} volume {} steered {} free {} ramming {} shelled {} holding {} "
        "clawOut {} thrusting {} waking {} blasting {} skill {} spinning {} trail {} poses [{}] timeScale {} step {} "
        "warped {}",
        state.damageable, state.indestructible, state.sizeMatters, static_cast<int>(state.biteType), state.biteListened,
        state.biting, state.speed, fmt::join(state.speedModifiers, " "), state.passiveSpeed, state.gravity, state.layer,
        state.color.a, state.volume, state.steered, state.free, state.ramming, state.shelled, state.holding,
        state.clawOut, state.thrusting, state.waking, state.blasting, state.skillShown, state.spinning, state.trail.a,
        state.poses, state.timeScale, state.fixedStep, state.warped);
}

// Either sign is enough to be listed, a locked action or a bite switched off. The creature passed
// as except is left out, as are inactive ones.
std::vector<std::string> LockedCreatures(const Creature* except) {
    std::vector<std::string> locked;
    for (const Ref<CreatureAI>& creature : World::FindAll<CreatureAI>()) {
        if (creature.Get() == except || !creature->Object().IsActive()) continue;
        if (creature->actionLocked || !creature->biteAttack->isActive) locked.push_back(creature->Object().Name());
    }
    return locked;
}

AbilityTableTest::AbilityTableTest() {
    Write("Singletons/CharacterManager", R"(CharacterManager:
  characters: [characters/pip, test/buddy, characters/turtle, characters/puffer, characters/squid, characters/crab,
               characters/sea_star, characters/shark, characters/eel, characters/angler, characters/swordfish,
               characters/pistol_shrimp, characters/mantis_shrimp, characters/seahorse, characters/jellyfish,
               characters/octopus, characters/lumi])");
    // The first character of wildParts decides on the comma, so a row without parts needs an empty
    // string there, not null.
    Write("test/wild_user", fmt::format("{{extends: test/dummy, name: User{}{}}}", *GetParam().wildParts ? ", " : "",
                                        GetParam().wildParts));
}

void AbilityTableTest::StartAsPlayer(const std::string& more) {
    beforeLoading = [] { PlayWithBuddy(std::string("characters/") + GetParam().fish); };
    StartArena(std::string(GetParam().objects) + "\n" + more);
    ASSERT_EQ(Fish().character.Get(), &Resources::Load<Character>(std::string("characters/") + GetParam().fish));
    RunFrames(3);
    if (GetParam().ready) ASSERT_TRUE(GetParam().ready());
}

std::string AbilityTableTest::WildUser() {
    const float x = GetParam().wildX;
    // The user is turned to face x = 0: at 8 it gets a rotation of 180, at -8 one of 0.
    return fmt::format("- {{use: test/wild_user, at: [{}, 0], rotation: {}}}", x, x > 0 ? 180 : 0);
}

void AbilityTableTest::StartWithWildUser() {
    // Drops the hook that an earlier StartAsPlayer may have left, which would put the row's fish
    // under control.
    beforeLoading = nullptr;
    withFriend = true;
    StartArena(WildUser());
    User().targetTransform = Fish().Object();
    if (GetParam().wild && GetParam().ready) ASSERT_TRUE(GetParam().ready());
}

const Ability& AbilityTableTest::Rank() {
    return Resources::Load<Ability>(GetParam().ability);
}

const Ability& AbilityTableTest::WildForm() {
    return Resources::Load<Ability>(GetParam().wild);
}

// A toggle is ended here by hand, while other abilities get the row's seconds to run out by
// themselves. DeActivate is called with the fish or the creature as its own type, hence the casts;
// the reference cast throws if the user is neither.
void AbilityTableTest::RunOut(Creature& user, const Ability& ability) {
    if (ability.hasToggle) {
        if (auto* fish = dynamic_cast<Player*>(&user)) {
            ability.DeActivate(*fish);
        } else {
            ability.DeActivate(dynamic_cast<CreatureAI&>(user));
        }
    }
    RunFor(GetParam().seconds);
}

}  // namespace kelvarra
