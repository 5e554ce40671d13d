// Every kind of ability, fired from its shipped asset by the fish that carries it and by a wild creature, in real
// physics. Each row sees what its kind is for, and then that its user is as it was: when the use ends, and when it is
// cut short by a switch of fish, a change of scene or the death of a wild user.

#include "support/ability_table.h"

#include "core/flow/game_manager.h"
#include "creatures/attacks/contact_attacks.h"
#include "creatures/attacks/grab_attack.h"
#include "creatures/life/creature_life.h"
#include "creatures/life/shield_life.h"
#include "engine/data/resources.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/particles/particle_emitter.h"
#include "engine/graphics/sprite_mesh.h"
#include "engine/scene/world.h"
#include "engine/time.h"
#include "player/abilities/drop_object_effect.h"
#include "player/abilities/interact.h"
#include "player/input_controller.h"

namespace kelvarra {
namespace {

// The rows' checks run outside the fixture.

Player& Fish() {
    // The fish is looked up anew on each call, so after Player::SwitchCharacter this names the
    // other fish. A test that must go on watching the first one takes a reference before the
    // switch. It dereferences at once, so a player has to be in the scene already.
    return *Player::currentPlayer;
}

// The lookup is dereferenced unchecked, so the row's objects must place a creature of this name.
// Rows that place test/dummy without a name are looked up as "dummy".
CreatureLife& LifeOf(std::string_view name) {
    return World::FindNamed(name)->Get<CreatureLife>();
}

// The limit is fixed and not read from the creature: 99.5 counts as hurt and 100 does not. A
// target that began below 100 would count as hurt before the ability was used.
bool Hurt(std::string_view name) {
    return LifeOf(name).Life() < 100;
}

// The parameter goes unused, so that the check fits the same slot as those that look at the user.
// It serves wild users, whose victim is the player's fish, and compares against the current
// maximum rather than a fixed 100.
bool FishHurt(Creature&) {
    return Player::GetCurrentLife() < Player::GetMaxLife();
}

// Only for rows whose objects hold a creature named "Target". The user is ignored, so this passes
// whichever part of the ability did the harm.
bool TargetHurt(Creature&) {
    return Hurt("Target");
}

Vec2 Velocity(const Creature& user) {
    return user.cRigidBody2D->velocity;
}

// Speed alone counts and not direction, so a user that dashes left passes like one that dashes
// right. A velocity of (-8, 8) has a length of about 11.3 and passes; (-7, 7) has about 9.9 and
// does not.
bool Darting(Creature& user) {
    return glm::length(Velocity(user)) > 10;
}

/// Through armour, with the strength of two bites.
bool SmashedTheTarget(Creature&) {
    // With a bite of 10 the target must be down to 80 or less; 81 fails. The bite is read from the
    // player's current fish when the check runs, so the limit follows the fish's own damage. Both
    // rows that use this give the target heavy armour.
    return LifeOf("Target").Life() <= 100 - 2 * Fish().biteAttack->damage;
}

// One ball is enough. Finding the effect does not suffice: its object must also be active, so a
// ball that exists but is switched off does not count as thrown.
bool SpineBallFlying(Creature&) {
    const auto balls = World::FindAll<DropObjectEffect>();
    return std::ranges::any_of(balls, [](const Ref<DropObjectEffect>& ball) { return ball->Object().IsActive(); });
}

/// A wild squid drifts in its ink; a played one jets.
bool Inked(Creature& user) {
    // The cast yields nothing for a wild creature, which is then judged by its ps emitter alone.
    // Its speed is not asked for.
    if (!Ref(user).As<Player>()) return user.ps->IsEmitting();
    // The dot product keeps only the speed along the fish's own right axis. At 8 straight ahead it
    // gives 8 and passes; at 8 sideways it gives 0, and backwards it is negative, so neither
    // counts as jetting.
    return user.propell->IsEmitting() && glm::dot(Velocity(user), user.Object().Right()) > 5;
}

// Both signs must hold together: the layer alone is not enough while the sprite is still at an
// alpha of 0.3 or more.
bool Sneaking(Creature& user) {
    return user.Object().GetLayer() == Layer::Named("Sneak") && user.cSpriteMeshInstace->color.a < 0.3f;
}

// Both changes are made on the bite the creature already has, so they are exactly what must be put
// back afterwards. A heavy bite that still heeds size does not pass.
bool Gaping(Creature& user) {
    return user.biteAttack->attackType == DamageType::Heavy && !user.biteAttack->sizeDoesMatter;
}

/// Spellbound, and drawn in.
bool Lured(Creature&) {
    // The Lure row places its dummy at y = 9, so it must have come at least half a unit closer as
    // well as being locked. A prey that is locked but stays where it was fails.
    const CreatureAI& prey = World::FindNamed("dummy")->Get<CreatureAI>();
    return prey.actionLocked && prey.Position().y < 8.5f;
}

// The wild users in the rows that use this stand at x = -8, so a fish beyond -0.5 on the negative
// side has moved towards them.
bool DrawnIn(Creature&) {
    return Fish().Position().x < -0.5f;
}

/// Drawn in and bitten, big as it is.
bool Consuming(Creature& user) {
    // All three are asked at the same moment, so the bite has to land while the mode is still on.
    // Harm that came only after the mode had ended would not pass.
    return !user.biteAttack->sizeDoesMatter && user.skillObject->IsActive() && Hurt("dummy");
}

/// Struck the near one, and not yet the far one.
bool Blinking(Creature& user) {
    // This holds only in the interval between the two strikes, while the user cannot be damaged.
    // An ability that hit both targets in the same step would never satisfy it, so it proves the
    // order of the hits as well as the hits.
    return !user.life->IsDamageable() && Hurt("Near") && !Hurt("Far");
}

/// Aiming: time slows and the sight shows, and nothing is hit yet.
bool Aiming(Creature& user) {
    // The scale is compared exactly, so another slowdown, such as the 0.25 that Warping expects,
    // does not pass for aiming. Once the shot hurts the dummy the check is false again, so it must
    // be seen before that.
    return Time::Scale() == 0.4f && user.skillObject->IsActive() && !Hurt("dummy");
}

// The lock is read from the dummy's CreatureAI, so the object placed by the row needs that part as
// well as a life.
bool Stunned(Creature&) {
    return World::FindNamed("dummy")->Get<CreatureAI>().actionLocked && Hurt("dummy");
}

// The player's counterpart to Stunned: what shows the stun is the disabled input controller, not
// actionLocked. Harm is read from the flag on playerLife, without comparing life totals as
// FishHurt does.
bool PlayerStunned(Creature&) {
    return !Fish().inputController->IsEnabled() && Fish().playerLife->hasTakenDamage;
}

bool Warping(Creature& user) {
    // A player's warp must slow time to exactly 0.25 and raise the fish's own speed above 100. For
    // a wild user any slowdown passes, but the main camera must also carry a full-screen pass.
    if (Ref(user).As<Player>()) return Time::Scale() == 0.25f && user.movementSpeed.GetValue() > 100;
    return Time::Scale() < 1 && Camera::Main()->fullScreenPass;
}

/// Hard, heavy and safe.
bool Shelled(Creature& user) {
    // One check serves both the played turtle and the wild user. The wild row therefore adds a
    // ShellAttack that starts disabled, so that only the use itself can switch it on.
    return user.shell->IsEnabled() && !user.life->IsDamageable() && user.cRigidBody2D->gravityScale == 45;
}

// The wild row starts its CollisionAttack with isActive false; were it active from the start, half
// of this check would hold before the ability was used.
bool Spiked(Creature& user) {
    return user.collision->isActive && !user.life->IsDamageable();
}

/// It rams, and bites whatever the size.
bool Unstoppable(Creature& user) {
    // Unlike Spiked, this does not ask that the user be beyond harm, only that it rams and that
    // its bite ignores size.
    return !user.biteAttack->sizeDoesMatter && user.collision->isActive;
}

bool Shielded(Creature& user) {
    // Two lives are involved: the shield's object must be active, and the user's own life must
    // refuse damage meanwhile.
    return user.shieldLife->Object().IsActive() && !user.life->IsDamageable();
}

// The claw only has to be out; nothing needs to be caught. The wild row's claw starts inactive, so
// the check cannot hold before the use.
bool ClawOut(Creature& user) {
    return user.grabAttack->Object().IsActive();
}

// Only the firing is seen here. Whether a shot lands is not asked, so the row needs no target.
bool Blasting(Creature& user) {
    return user.blaster->IsPlaying();
}

// Shared by all tests in the process, so ListenForClicks must reset it before a test counts on it.
int clicks = 0;

/// Counts the clicks of the action button from now on.
bool ListenForClicks() {
    // The listener is static because its address identifies the subscription and must stay valid
    // after this function returns. The old subscription is dropped before the new one is made:
    // with two in place a single click would count as 2, and the Interact row, which wants exactly
    // 1, would fail. The result is true because nothing has to be waited for.
    static Referable listener;
    clicks = 0;
    Interact::OnClicked.Unsubscribe(&listener);
    Interact::OnClicked.Subscribe(&listener, [] { ++clicks; });
    return true;
}

// The name matters: SmashedTheTarget finds the creature by "Target".
constexpr const char* kArmouredTarget =
    "- {use: test/dummy, name: Target, at: [4, 0], CreatureLife: {armorType: Heavy}}";
/// A wild creature with every part that the hunters' abilities drive.
constexpr const char* kHunter =
    "CreatureAI: {propell: ./Wake, ps: ./Wake, collision: CollisionAttack, skillObject: ./Throat, spinAttack: ./Beam}, "
    "CollisionAttack: {creature: Creature, isActive: false, damage: 5}, "
    "children: [{name: Wake, ParticleEmitter: {playOnEnable: false, loop: true, rate: 5}}, "
    "{name: Throat, at: [2.5, 0], active: false}, "
    "{name: Beam, at: [1.3, 0], scale: 2, active: false, layer: WildAttack, BoxCollider: {size: [1, 0.5], trigger: "
    "true}, "
    "BiteAttack: {creature: Creature, damage: 5, sizeDoesMatter: false}}]";

// One row drives every test below. A null wild means that wild creatures have no form of the
// ability, and asWild is then left empty and must not be called. seconds bounds the wait for the
// check and is also the wait before the "long after" looks; midway is when a use gets interrupted.
// Limits on position go with the starting place: the wild Rush starts at -8 and must pass -4, the
// wild Propell starts at -20 and must pass -16. ready answers whether the use can begin:
// DropItem's asks for a held pearl, which its check then wants gone.
const AbilityRow kRows[] = {
    // Movement.
    {.kind = "Dash",
     .fish = "pip",
     .ability = "abilities/dash#rank1",
     .wild = "abilities/dash#rank1",
     .objects = "",
     .wildParts = "",
     .wildX = -10,
     .asPlayer =
         [](Creature& user) { return Darting(user) && !user.life->IsDamageable() && !user.biteAttack->sizeDoesMatter; },
     .asWild = FishHurt,
     .seconds = 2,
     .midway = 0.2f},
    {.kind = "DirectionDash",
     .fish = "sea_star",
     .ability = "abilities/direction_dash#rank1",
     .wild = "abilities/direction_dash#rank1",
     .objects = "",
     .wildParts = "",
     .wildX = 12,
     .asPlayer = Darting,
     .asWild = Darting,
     .seconds = 1.5f,
     .midway = 0.1f},
    {.kind = "Rush",
     .fish = "shark",
     .ability = "abilities/rush#rank1",
     .wild = "creatures/parts/deep_moves#rush",
     .objects = "",
     .wildParts = kHunter,
     .wildX = -8,
     .asPlayer = [](Creature& user) { return user.Position().x > 15; },
     .asWild = [](Creature& user) { return user.Position().x > -4; },
     .seconds = 5.2f,
     .midway = 1.1f},
    {.kind = "Propell",
     .fish = "jellyfish",
     .ability = "abilities/propell#rank3",
     .wild = "creatures/parts/reef_tricks#jet",
     .objects = "",
     .wildParts = "",
     .wildX = -20,
     .asPlayer = [](Creature& user) { return user.Position().x > 10 && user.spinAttack->IsRunning(); },
     .asWild = [](Creature& user) { return user.Position().x > -16; },
     .seconds = 2.5f,
     .midway = 0.5f},
    {.kind = "Ink",
     .fish = "squid",
     .ability = "abilities/ink#rank2",
     .wild = "abilities/ink#rank2",
     .objects = "",
     .wildParts =
         "CreatureAI: {ps: ./Ink}, children: [{name: Ink, InkParticle: {}, ParticleEmitter: {playOnEnable: false, "
         "loop: true, rate: 30, direction: 0, speed: 20, collidesWith: Player, onTouch: PassThrough}}]",
     .wildX = 12,
     .asPlayer = Inked,
     .asWild = Inked,
     .seconds = 4,
     .midway = 0.5f},
    {.kind = "Spin",
     .fish = "pip",
     .ability = "abilities/spin#rank1",
     .wild = "abilities/spin#rank1",
     .objects = "- {use: test/dummy, name: Behind, at: [-7, 0], scale: 3, rotation: 180}",
     .wildParts =
         "CreatureAI: {spinAttack: ./Spin}, children: [{use: creatures/parts/spin_attack, BiteAttack: {damage: 1}}]",
     .wildX = -3.6f,
     .asPlayer = [](Creature& user) { return user.spinAttack->IsRunning() && Hurt("Behind"); },
     .asWild = FishHurt,
     .seconds = 1.5f,
     .midway = 0.2f},
    {.kind = "ActivateSkill",
     .fish = "lumi",
     .ability = "abilities/activate_skill#rank1",
     .wild = "creatures/parts/reef_tricks#halo",
     .objects = "- {use: test/dummy, name: Target, at: [4.5, 0], scale: 3}",
     .wildParts = "CreatureAI: {skillObject: ./Halo}, children: [{use: creatures/parts/halo}]",
     .wildX = -8,
     .asPlayer = TargetHurt,
     .asWild = [](Creature& user) { return user.skillObject->IsActiveSelf(); },
     .seconds = 1.5f,
     .midway = 0.2f},
    {.kind = "Bounce",
     .fish = "crab",
     .ability = "abilities/bounce#rank1",
     .wild = "abilities/bounce#rank1",
     .objects = "",
     .wildParts = "",
     .wildX = 12,
     .asPlayer = Darting,
     .asWild = Darting,
     .seconds = 1.5f,
     .midway = 0.1f},
    {.kind = "Grab",
     .fish = "crab",
     .ability = "abilities/grab#rank1",
     .wild = "abilities/grab#rank1",
     .objects = "",
     .wildParts = "CreatureAI: {grabAttack: ./Claw/GrabAttack}, children: [{name: Claw, at: [2, 0], active: false, "
                  "CircleCollider: {radius: 1.2, trigger: true}, GrabAttack: {creature: Creature, grabTransform: ., "
                  "grabMask: Player}}]",
     .wildX = 12,
     .asPlayer = ClawOut,
     .asWild = ClawOut,
     .seconds = 1,
     .midway = 0.2f},
    // Teleports.
    {.kind = "Blink",
     .fish = "swordfish",
     .ability = "abilities/blink#rank1",
     .wild = nullptr,
     .objects = "- {use: test/dummy, name: Near, at: [4, 4]}\n- {use: test/dummy, name: Far, at: [-7, -4]}",
     .wildParts = "",
     .wildX = -8,
     .asPlayer = Blinking,
     .asWild = {},
     .seconds = 1.2f,
     .midway = 0.2f},
    {.kind = "Tag",
     .fish = "swordfish",
     .ability = "abilities/tag#rank1",
     .wild = nullptr,
     .objects = "- {use: test/dummy, at: [6, 0], scale: 2}",
     .wildParts = "",
     .wildX = -8,
     .asPlayer = [](Creature&) { return Fish().HasTarget() && !Fish().biteAttack->sizeDoesMatter; },
     .asWild = {},
     .seconds = 1.3f,
     .midway = 0.3f},
    // Modes.
    {.kind = "Shell",
     .fish = "turtle",
     .ability = "abilities/shell#rank2",
     .wild = "abilities/shell#rank2",
     .objects = "",
     .wildParts = "CreatureAI: {shell: ShellAttack}, ShellAttack: {enabled: false}",
     .wildX = 12,
     .asPlayer = Shelled,
     .asWild = Shelled,
     .seconds = 1,
     .midway = 0.3f},
    {.kind = "Puff",
     .fish = "puffer",
     .ability = "abilities/puff#rank1",
     .wild = "abilities/puff#rank1",
     .objects = "",
     .wildParts = "CreatureAI: {collision: CollisionAttack}, CollisionAttack: {isActive: false}",
     .wildX = 12,
     .asPlayer = Spiked,
     .asWild = Spiked,
     .seconds = 1,
     .midway = 0.5f},
    {.kind = "Sneak",
     .fish = "squid",
     .ability = "abilities/sneak#rank1",
     .wild = "abilities/sneak#rank1",
     .objects = "",
     .wildParts = "CreatureAI: {ps: ./Wake}, children: [{name: Wake, ParticleEmitter: {}}]",
     .wildX = 12,
     .asPlayer = Sneaking,
     .asWild = Sneaking,
     .seconds = 3.5f,
     .midway = 0.5f},
    {.kind = "TimeWarp",
     .fish = "octopus",
     .ability = "abilities/time_warp#rank1",
     .wild = "creatures/parts/reef_tricks#warp",
     .objects = "",
     .wildParts = "",
     .wildX = -8,
     .asPlayer = Warping,
     .asWild = Warping,
     .seconds = 2,
     .midway = 0.2f},
    // Blasts.
    {.kind = "Strike",
     .fish = "mantis_shrimp",
     .ability = "abilities/strike#rank1",
     .wild = "creatures/parts/reef_tricks#punch",
     .objects = kArmouredTarget,
     .wildParts = "",
     .wildX = -3,
     .asPlayer = SmashedTheTarget,
     .asWild = FishHurt,
     .seconds = 1.5f,
     .midway = 0.2f},
    {.kind = "AngelKiss",
     .fish = "lumi",
     .ability = "abilities/angel_kiss#rank1",
     .wild = "creatures/parts/reef_tricks#kiss",
     .objects = "- {use: test/dummy, name: Target, at: [5.5, 0], CreatureLife: {armorType: Heavy}}",
     .wildParts = "",
     .wildX = -5,
     .asPlayer = SmashedTheTarget,
     .asWild = FishHurt,
     .seconds = 2.5f,
     .midway = 0.5f},
    {.kind = "CoralSong",
     .fish = "seahorse",
     .ability = "abilities/coral_song#rank1",
     .wild = "creatures/parts/reef_tricks#song",
     .objects = "- {use: test/dummy, name: Target, at: [5, 0]}",
     .wildParts = "",
     .wildX = -6,
     .asPlayer = TargetHurt,
     .asWild = FishHurt,
     .seconds = 2,
     .midway = 0.3f},
    {.kind = "LightningBlast",
     .fish = "eel",
     .ability = "abilities/lightning_blast#rank1",
     .wild = "creatures/parts/deep_moves#lightning_blast",
     .objects = "- {use: test/dummy, at: [5, 2]}",
     .wildParts = kHunter,
     .wildX = -8,
     .asPlayer = [](Creature&) { return Hurt("dummy"); },
     .asWild = [](Creature&) { return Fish().playerLife->hasTakenDamage; },
     .seconds = 4.2f,
     .midway = 0.6f},
    {.kind = "SonicBoom",
     .fish = "pistol_shrimp",
     .ability = "abilities/sonic_boom#rank1",
     .wild = "creatures/parts/deep_moves#sonic_boom",
     .objects = "- {use: test/dummy, at: [6, 0]}",
     .wildParts = kHunter,
     .wildX = -8,
     .asPlayer = Stunned,
     .asWild = PlayerStunned,
     .seconds = 4,
     .midway = 0.5f,
     .lingers = true},
    // Projectiles.
    {.kind = "Blaster",
     .fish = "puffer",
     .ability = "abilities/blaster#rank3",
     .wild = "abilities/blaster#rank3",
     .objects = "",
     .wildParts =
         "CreatureAI: {blaster: ./Blaster}, children: [{name: Blaster, at: [1.5, 0], Attack: {creature: Creature, "
         "damage: 1}, BlasterParticle: {attack: .}, ParticleEmitter: {playOnEnable: false, speed: 20, "
         "lifetime: 1, collidesWith: Player}}]",
     .wildX = 12,
     .asPlayer = Blasting,
     .asWild = Blasting,
     .seconds = 2,
     .midway = 0.3f},
    {.kind = "Snipe",
     .fish = "pistol_shrimp",
     .ability = "abilities/snipe#rank1",
     .wild = "creatures/parts/deep_moves#snipe",
     .objects = "- {use: test/dummy, at: [24, -0.3], scale: 3}",
     .wildParts = kHunter,
     .wildX = -8,
     .asPlayer = Aiming,
     .asWild = [](Creature& user) { return dynamic_cast<CreatureAI&>(user).actionLocked; },
     .seconds = 1.7f,
     .midway = 0.2f},
    {.kind = "StoneThrower",
     .fish = "octopus",
     .ability = "abilities/stone_thrower#rank3",
     .wild = "creatures/parts/reef_tricks#ink",
     .objects = "- {use: test/dummy, name: Target, at: [10, 0]}",
     .wildParts = "",
     .wildX = -8,
     .asPlayer = TargetHurt,
     .asWild = FishHurt,
     .seconds = 2.5f,
     .midway = 0.3f},
    {.kind = "Vortex",
     .fish = "seahorse",
     .ability = "abilities/vortex#rank1",
     .wild = "creatures/parts/reef_tricks#whirl",
     .objects = "- {use: test/dummy, name: Target, at: [6, 0]}",
     .wildParts = "",
     .wildX = -7,
     .asPlayer = TargetHurt,
     .asWild = FishHurt,
     .seconds = 3,
     .midway = 0.3f},
    // Timed modes and pulls.
    {.kind = "Jaws",
     .fish = "shark",
     .ability = "abilities/jaws#rank1",
     .wild = "creatures/parts/deep_moves#jaws",
     .objects = "",
     .wildParts = kHunter,
     .wildX = -8,
     .asPlayer = [](Creature& user) { return Gaping(user) && user.propell->IsEmitting(); },
     .asWild = Gaping,
     .seconds = 5,
     .midway = 1},
    {.kind = "Juggernaut",
     .fish = "mantis_shrimp",
     .ability = "abilities/juggernaut#rank1",
     .wild = "creatures/parts/reef_tricks#ram",
     .objects = "",
     .wildParts = "CollisionAttack: {isActive: false}, CreatureAI: {collision: CollisionAttack}",
     .wildX = -8,
     .asPlayer = Unstoppable,
     .asWild = Unstoppable,
     .seconds = 2.5f,
     .midway = 0.5f},
    {.kind = "ElectricCharge",
     .fish = "eel",
     .ability = "abilities/electric_charge#rank1",
     .wild = "creatures/parts/deep_moves#electric_charge",
     .objects = "",
     .wildParts = kHunter,
     .wildX = -8,
     .asPlayer = [](Creature& user) { return user.collision->isActive && user.movementSpeed.HasModifier(); },
     .asWild = [](Creature& user) { return user.collision->isActive; },
     .seconds = 5,
     .midway = 1},
    {.kind = "Bubble",
     .fish = "turtle",
     .ability = "abilities/bubble#rank1",
     .wild = "abilities/bubble#rank1",
     .objects = "",
     .wildParts =
         "CreatureAI: {shieldLife: ./Shield/ShieldLife}, children: [{use: fish/parts/shield, layer: Creature}]",
     .wildX = 12,
     .asPlayer = Shielded,
     .asWild = Shielded,
     .seconds = 4,
     .midway = 0.5f},
    {.kind = "Consume",
     .fish = "angler",
     .ability = "abilities/consume#rank1",
     .wild = "creatures/parts/deep_moves#consume",
     .objects = "- {use: test/dummy, at: [8, 0], scale: 2.5}",
     .wildParts = kHunter,
     .wildX = -8,
     .asPlayer = Consuming,
     .asWild = DrawnIn,
     .seconds = 4.5f,
     .midway = 1.2f},
    {.kind = "Lure",
     .fish = "angler",
     .ability = "abilities/lure#rank1",
     .wild = "creatures/parts/deep_moves#lure",
     .objects = "- {use: test/dummy, at: [0, 9]}",
     .wildParts = kHunter,
     .wildX = -8,
     .asPlayer = Lured,
     .asWild = DrawnIn,
     .seconds = 3.5f,
     .midway = 0.5f},
    {.kind = "Interact",
     .fish = "pip",
     .ability = "abilities/interact",
     .wild = "abilities/interact",
     .objects = "",
     .wildParts = "",
     .wildX = -8,
     .asPlayer = [](Creature&) { return clicks == 1; },
     .asWild = [](Creature&) { return clicks == 1; },
     .seconds = 0.5f,
     .midway = 0,
     .ready = ListenForClicks},
    {.kind = "DropItem",
     .fish = "pip",
     .ability = "abilities/drop_item",
     .wild = nullptr,
     .objects = "- {use: pickups/pearl, at: [1, 0], RigidBody: {gravityScale: 0}}",
     .wildParts = "",
     .wildX = -8,
     .asPlayer = [](Creature&) { return !Fish().pearl; },
     .asWild = {},
     .seconds = 0.5f,
     .midway = 0,
     .ready = [] { return bool(Fish().pearl); }},
    // Drops.
    {.kind = "DropObject",
     .fish = "sea_star",
     .ability = "abilities/drop_object#rank1",
     .wild = "abilities/drop_object#rank1",
     .objects = "",
     .wildParts = "",
     .wildX = 12,
     .asPlayer = SpineBallFlying,
     .asWild = SpineBallFlying,
     .seconds = 1,
     .midway = 0.2f},
    {.kind = "AreaEffectDrop",
     .fish = "jellyfish",
     .ability = "abilities/area_effect_drop#rank1",
     .wild = "creatures/parts/reef_tricks#sting",
     .objects = "- {use: test/dummy, name: Target, at: [2.5, 2.5]}",
     .wildParts = "",
     .wildX = -2.5f,
     .asPlayer = TargetHurt,
     .asWild = FishHurt,
     .seconds = 2,
     .midway = 0.3f},
};

// The snapshot is taken after the start and before the activation, so it holds the fish as the row
// sets it up. The effect is checked with EXPECT, so the return to normal is still tested when the
// effect was not seen.
TEST_P(AbilityTableTest, ThePlayersFishUsesItAndIsItselfAfterwards) {
    StartAsPlayer();
    Player& fish = Fish();
    const LastingState before = LastingState::Of(fish);
    Rank().Activate(fish);
    EXPECT_TRUE(RunUntil([&fish] { return GetParam().asPlayer(fish); }, GetParam().seconds));
    // The check may pass while the ability is still at work, so the use has to run out before the
    // states are compared.
    RunOut(fish, Rank());
    EXPECT_EQ(LastingState::Of(fish), before);
}

// Where midway is 0, as for Interact and DropItem, the pause falls directly after the activation.
// The game is set active again before the use runs out, so what is compared is a use that was
// resumed and not one cut short.
TEST_P(AbilityTableTest, APauseInTheMiddleOfAUseLeavesNothingBehind) {
    StartAsPlayer();
    Player& fish = Fish();
    const LastingState before = LastingState::Of(fish);
    Rank().Activate(fish);
    RunFor(GetParam().midway);
    GameManager::SetState(GameState::Paused);
    RunFor(1);
    GameManager::SetState(GameState::Active);
    RunOut(fish, Rank());
    EXPECT_EQ(LastingState::Of(fish), before);
}

TEST_P(AbilityTableTest, ASwitchOfFishUndoesItsUseAtOnce) {
    StartAsPlayer();
    // Held as a reference because Fish() names the friend after the switch, while the states
    // compared below are those of the fish that was left.
    Player& fish = Fish();
    const LastingState before = LastingState::Of(fish);
    Rank().Activate(fish);
    RunFor(GetParam().midway);
    Player::SwitchCharacter(Player::kFriendIndex);
    // No frame runs between the switch and this look, so the undoing must happen within
    // SwitchCharacter itself and cannot wait for the next update.
    EXPECT_EQ(LastingState::Of(fish), before) << "at once";
    EXPECT_EQ(LockedCreatures(), std::vector<std::string>()) << "its prey is let go";
    RunFor(GetParam().seconds);
    // The second look catches whatever the use had left to run later, such as a timed ending that
    // would change a fish already put back.
    EXPECT_EQ(LastingState::Of(fish), before) << "long after";
    EXPECT_TRUE(Fish().inputController->IsEnabled());
}

// Where the row has a wild form, the player's fish and a wild creature use the ability in the same
// scene, so that the change cuts off both uses together. Fish() is asked again after the load
// instead of being held, so the test does not depend on the same object surviving it.
TEST_P(AbilityTableTest, AChangeOfSceneInTheMiddleOfUsesLeavesNothingBehind) {
    StartAsPlayer(GetParam().wild ? WildUser() : "");
    const LastingState before = LastingState::Of(Fish());
    Rank().Activate(Fish());
    if (GetParam().wild) {
        // The wild user is given its target by hand before it is activated.
        User().targetTransform = Fish().Object();
        WildForm().Activate(User());
    }
    // The wild form charges first, so its charge is added to reach the middle of its use. With a
    // midway of 0.3 and a charge of 0.5 the wait is 0.8, by which time the player's own use is 0.8
    // in.
    RunFor(GetParam().midway + (GetParam().wild ? WildForm().chargeTime : 0));
    LoadScene("test/arena");
    EXPECT_EQ(LastingState::Of(Fish()), before) << "at once";
    RunFor(GetParam().seconds);
    EXPECT_EQ(LastingState::Of(Fish()), before) << "long after";
}

// Two snapshots are kept, since a wild use can act on the player's fish as well as on its user: it
// may stun it, pull it or slow its time. Both must be as before at the end.
TEST_P(AbilityTableTest, AWildCreatureUsesItAndIsItselfAfterwards) {
    StartWithWildUser();
    CreatureAI& user = User();
    const LastingState before = LastingState::Of(user);
    const LastingState pip = LastingState::Of(Fish());
    // Without a wild form the player's rank is tried on the creature and must do nothing: its
    // state stays the same and it stays within 0.01 of where it stood. From -8, a drift to -7.995
    // passes and a blink to -7 fails. The early return also keeps the empty asWild from being
    // called.
    if (!GetParam().wild) {
        Rank().Activate(user);
        RunFor(1);
        EXPECT_EQ(LastingState::Of(user), before) << "it has no wild form";
        EXPECT_NEAR(user.Position().x, GetParam().wildX, 0.01);
        return;
    }
    WildForm().Activate(user);
    // The limit covers the charge as well as the use: a charge of 1 with seconds at 2 allows 3 in
    // all.
    EXPECT_TRUE(RunUntil([&user] { return GetParam().asWild(user); }, WildForm().chargeTime + GetParam().seconds));
    RunOut(user, WildForm());
    EXPECT_EQ(LastingState::Of(user), before);
    EXPECT_EQ(LastingState::Of(Fish()), pip) << "for its target";
}

TEST_P(AbilityTableTest, APauseInTheMiddleOfAWildUseLeavesNothingBehind) {
    // The skip leaves the test at once, so WildForm() is never reached for a row that has none.
    if (!GetParam().wild) GTEST_SKIP() << "wild creatures cannot use it";
    StartWithWildUser();
    CreatureAI& user = User();
    const LastingState before = LastingState::Of(user);
    const LastingState pip = LastingState::Of(Fish());
    WildForm().Activate(user);
    // midway counts from the end of the charge, so the pause falls within the use and not in its
    // wind-up.
    RunFor(WildForm().chargeTime + GetParam().midway);
    GameManager::SetState(GameState::Paused);
    RunFor(1);
    GameManager::SetState(GameState::Active);
    RunOut(user, WildForm());
    EXPECT_EQ(LastingState::Of(user), before);
    EXPECT_EQ(LastingState::Of(Fish()), pip) << "for its target";
}

// A wild use may have taken the controls from the player's fish, as PlayerStunned shows. After a
// switch both fish must answer again, or the player could return to one that cannot be steered.
TEST_P(AbilityTableTest, ASwitchOfFishInTheMiddleOfAWildUseLeavesBothFishSteerable) {
    if (!GetParam().wild) GTEST_SKIP() << "wild creatures cannot use it";
    StartWithWildUser();
    Player& pip = Fish();
    const LastingState before = LastingState::Of(pip);
    WildForm().Activate(User());
    RunFor(WildForm().chargeTime + GetParam().midway);
    Player::SwitchCharacter(Player::kFriendIndex);
    // Asked straight after the switch, with no frame between, so the controls must be handed back
    // by the switch itself.
    EXPECT_TRUE(pip.inputController->IsEnabled()) << "the fish switched away";
    EXPECT_TRUE(Fish().inputController->IsEnabled()) << "the fish switched to";
    // A warp of the whole sea runs on with its creature.
    RunFor(GetParam().seconds);
    // The whole state is compared only here, after the use has had its time; right after the
    // switch only the controls are asked for.
    EXPECT_EQ(LastingState::Of(pip), before);
    EXPECT_TRUE(Fish().inputController->IsEnabled());
}

TEST_P(AbilityTableTest, AWildCreatureThatDiesMidwayLeavesNothingBehind) {
    if (!GetParam().wild) GTEST_SKIP() << "wild creatures cannot use it";
    StartWithWildUser();
    const LastingState pip = LastingState::Of(Fish());
    WildForm().Activate(User());
    RunFor(WildForm().chargeTime + GetParam().midway);
    // Read just before the kill, so harm done earlier in the use is allowed for. If the fish stood
    // at 80 here, it must stand at exactly 80 at the end.
    const float life = Player::GetCurrentLife();
    User().life->TakeDamage(Hazard(1000), true);
    // The death gets one frame to take effect before the first look, unlike a switch of fish,
    // which is checked with none.
    RunFrames(1);
    // A row that sets lingers is excused from this look only: what its use did to the fish may
    // outlast the user for a while, but must be gone by the later one. SonicBoom is the row that
    // sets it.
    if (!GetParam().lingers) EXPECT_EQ(LastingState::Of(Fish()), pip) << "at once";
    RunFor(GetParam().seconds);
    EXPECT_EQ(LastingState::Of(Fish()), pip) << "long after";
    // Nor does it hurt: a blast that the player's fish carries for its creature fizzles with it.
    EXPECT_EQ(Player::GetCurrentLife(), life);
}

// Each row's kind becomes the end of its test names, so it must be unique and hold only characters
// that GoogleTest allows there, such as letters and digits. A new row runs through all the tests
// above with no further code.
INSTANTIATE_TEST_SUITE_P(Abilities, AbilityTableTest, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.kind); });

}  // namespace
}  // namespace kelvarra
