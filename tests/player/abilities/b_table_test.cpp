/*
 * Fires ability assets in a test arena and compares the state of the user before and after.
 * Snapshot::Of reads that state from a player's fish or a wild creature alike, and ExpectRestored
 * checks a later reading against it. HunterArena writes the assets and starts the arena, either
 * with a chosen fish and its friend or with Pip facing a hunter. HuntersTable runs four tests over
 * the rows of kRows, whose lambdas reach the scene through Seen. The HunterAbilityTest cases drive
 * the same arena by hand where timing, walls or a second use matter.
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
#include "player/abilities/interact.h"
#include "player/ability.h"
#include "player/input_controller.h"
#include "support/arena_test.h"

// The hunters' abilities, each fired from its shipped asset by the fish that carries it and by a wild creature, in
// real physics. Every row sees what the ability is for, and then that the user is as it was: when the use ends, and
// when it is cut short by a switch of fish or a change of scene, or by the death of a wild user.

namespace kelvarra {
namespace {

// `over` is counted from the midway look and not from the start: a row with 1 and 4 is checked at
// 5 seconds. When `wild` is null, `wildMidway` and `seesAsCreature` are never read, so such rows
// leave them at 0 and empty.
struct Row {
    const char* fish;
    const char* ability;
    /// The wild creature's form, or null for a kind that wild creatures cannot use.
    const char* wild;
    /// Prey for the player's use, as arena objects; the wild form is aimed at Pip instead.
    const char* prey;
    /// Seconds into the use at which `sees` looks, for the player and for a wild creature, and after which it is over.
    float midway;
    float wildMidway;
    float over;
    std::function<void()> seesAsPlayer;
    std::function<void()> seesAsCreature;
};

/// Everything that an ability may change on its user for a while.
struct Snapshot {
    bool damageable;
    bool sizeDoesMatter;
    DamageType biteType;
    int speed;
    float gravityScale;
    bool steerable;
    bool actionLocked;
    bool skillObjectShown;
    bool spinAttackShown;
    bool ramming;
    bool thrusting;
    Color trail;

    // Parts that a user may lack get a neutral reading, so that one snapshot serves both kinds of
    // creature: no InputController counts as steerable, a user that is no CreatureAI as not
    // locked, a missing trail as clear. `life`, `biteAttack` and `cRigidBody2D` are read without a
    // check, so a user must have them.
    static Snapshot Of(const Creature& user) {
        const auto* ai = dynamic_cast<const CreatureAI*>(&user);
        const auto input = user.Object().Find<InputController>();
        return {.damageable = user.life->IsDamageable(),
                .sizeDoesMatter = user.biteAttack->sizeDoesMatter,
                .biteType = user.biteAttack->attackType,
                .speed = user.movementSpeed.GetValue(),
                .gravityScale = user.cRigidBody2D->gravityScale,
                .steerable = !input || input->IsEnabled(),
                .actionLocked = ai && ai->actionLocked,
                .skillObjectShown = user.skillObject && user.skillObject->IsActiveSelf(),
                .spinAttackShown = user.spinAttack && user.spinAttack->Object().IsActiveSelf(),
                .ramming = user.collision && user.collision->isActive,
                .thrusting = user.propell && user.propell->IsEmitting(),
                .trail = user.trail ? user.trail->color : Color::Clear()};
    }

    // Serves the row tests that expect no change at all. ExpectRestored compares field by field
    // instead, so that a failure names the field; a field added to Snapshot needs its own line
    // there too.
    bool operator==(const Snapshot&) const = default;
};

void ExpectRestored(const Snapshot& before, const Creature& user, const std::string& when) {
    const Snapshot after = Snapshot::Of(user);
    EXPECT_EQ(after.damageable, before.damageable) << when;
    EXPECT_EQ(after.sizeDoesMatter, before.sizeDoesMatter) << when;
    EXPECT_EQ(after.biteType, before.biteType) << when;
    EXPECT_EQ(after.speed, before.speed) << when;
    EXPECT_EQ(after.gravityScale, before.gravityScale) << when;
    EXPECT_EQ(after.steerable, before.steerable) << when;
    EXPECT_EQ(after.actionLocked, before.actionLocked) << when;
    EXPECT_EQ(after.skillObjectShown, before.skillObjectShown) << when;
    EXPECT_EQ(after.spinAttackShown, before.spinAttackShown) << when;
    EXPECT_EQ(after.ramming, before.ramming) << when;
    EXPECT_EQ(after.thrusting, before.thrusting) << when;
    EXPECT_EQ(after.trail, before.trail) << when;
    // These last two are absolute and not compared with `before`: whatever the user was like,
    // nobody may still listen to its bite and time must run at full speed. A user whose bite had a
    // listener from the start would fail here.
    EXPECT_FALSE(user.biteAttack->OnAttackHit.HasSubscribers()) << when;
    EXPECT_EQ(Time::Scale(), 1) << when;
}

// Both ways of starting put the user in a known place: the player's fish near the origin, the
// hunter 8 units to its left. The distances in the rows and tests are reckoned from there.
class HunterArena : public ArenaTest {
protected:
    // The assets are written in the constructor so that they are in place before a test starts its
    // arena. The character list holds each fish that the rows name, Pip, and the buddy that a
    // switch of fish needs.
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
        // The lambda is stored in a member and run later, so it holds its own copy of `key`. It
        // has to be set before StartArena is called, or the arena would start without the chosen
        // fish.
        beforeLoading = [key] {
            CharacterManager& characters = CharacterManager::Instance();
            Character& fish = Resources::Load<Character>("characters/" + key);
            Character& buddy = Resources::Load<Character>("test/buddy");
            characters.ClaimCharacter(fish, true);
            characters.ActivateCharacter(fish);
            characters.ClaimCharacter(buddy, false);
            // The order matters: both characters are claimed first, then the friendship is made,
            // and the progress that this returns is what ActivateFriend takes. Without an active
            // friend, SwitchCharacter(kFriendIndex) would have no fish to go to.
            FriendProgress friendship = fish.ClaimOrUpgradeFriend(buddy);
            fish.ActivateFriend(friendship, buddy);
        };
        StartArena(prey);
    }

    /// Pip, and the hunter to its left facing it.
    void StartWithHunter(const std::string& more = "") {
        StartArena("- {use: test/hunter, name: Hunter, at: [-8, 0]}\n" + more);
    }

    // Finds the hunter by its name, so a test that brings its own hunter must call it "Hunter" as
    // well.
    static CreatureAI& Hunter() { return Wild("Hunter"); }
    static const Ability& Asset(const std::string& name) { return Resources::Load<Ability>(name); }
};

// The StartWithFish without arguments hides the one it inherits, which is why its body names
// HunterArena explicitly.
class HuntersTable : public HunterArena, public ::testing::WithParamInterface<Row> {
protected:
    void StartWithFish() { HunterArena::StartWithFish(GetParam().fish, GetParam().prey); }
    static const Ability& Shipped() { return Asset(GetParam().ability); }
    // May be called only for a row whose `wild` is set, because Asset makes a std::string of it
    // and that must not be given a null pointer. Both wild tests look at `wild` first.
    static const Ability& WildForm() { return Asset(GetParam().wild); }
};

TEST_P(HuntersTable, ThePlayersFishUsesItAndIsItselfAfterwards) {
    StartWithFish();
    Player& fish = Fish();
    // Stops the test if the arena came up with another fish, since the ability would then be tried
    // on the wrong user and the later checks would mean nothing.
    ASSERT_EQ(fish.character->key, GetParam().fish);
    const Snapshot before = Snapshot::Of(fish);
    Shipped().Activate(fish);
    RunFor(GetParam().midway);
    GetParam().seesAsPlayer();
    // Sent for every row, whether the ability ends by itself or waits to be let go, as the snipe
    // does. The look at midway has to come before it, while the effect still holds.
    Shipped().DeActivate(fish);
    RunFor(GetParam().over);
    ExpectRestored(before, fish, "when it is over");
}

TEST_P(HuntersTable, ASwitchOfFishOrOfSceneUndoesItsUseAtOnce) {
    StartWithFish();
    Player& fish = Fish();
    // `fish` goes on meaning the fish that used the ability. After the switch Fish() gives the
    // other one, so the checks below must go through this reference to see whether the user itself
    // was put right.
    const Snapshot before = Snapshot::Of(fish);
    Shipped().Activate(fish);
    RunFor(GetParam().midway);
    Player::SwitchCharacter(Player::kFriendIndex);
    // No frame runs between the switch and this check, so the undoing has to happen inside
    // SwitchCharacter. The second check, after `over`, catches a timer of the interrupted use that
    // fires late and changes the fish again, for instance by taking a speed bonus back twice.
    ExpectRestored(before, fish, "after a switch");
    // Holds for rows whose prey keeps the default name. Rows without prey, and the blink row with
    // its Near and Far, skip this part.
    if (World::FindNamed("dummy")) {
        EXPECT_FALSE(Wild().actionLocked) << "its prey is let go";
        EXPECT_TRUE(Wild().biteAttack->isActive) << "its prey is let go";
    }
    RunFor(GetParam().over);
    ExpectRestored(before, fish, "long after a switch");

    Player::SwitchCharacter(Player::kMainIndex);
    Shipped().Activate(Fish());
    RunFor(GetParam().midway);
    LoadScene("test/arena");
    // Fish() is asked for again, because the scene has been loaded anew since the use began. The
    // first snapshot still serves as the measure: it is the same character with its starting
    // values.
    ExpectRestored(before, Fish(), "after a change of scene");
}

TEST_P(HuntersTable, AWildCreatureUsesItAndIsItselfAfterwards) {
    StartWithHunter();
    const Snapshot before = Snapshot::Of(Hunter());
    // Pip is recorded too, because several wild forms act on their target: they pull it or take
    // its steering away, and that has to end as well.
    const Snapshot pip = Snapshot::Of(Fish());
    if (!GetParam().wild) {
        // With no wild form, the player's own asset is fired by the hunter and must do nothing.
        // Position is no part of Snapshot, so it is checked apart: a blink or a tag that did work
        // would carry the hunter away from -8.
        Shipped().Activate(Hunter());
        RunFor(1);
        EXPECT_EQ(Snapshot::Of(Hunter()), before);
        EXPECT_NEAR(Hunter().Position().x, -8, 0.01);
        return;
    }
    WildForm().Activate(Hunter());
    RunFor(GetParam().wildMidway);
    GetParam().seesAsCreature();
    // Nobody calls DeActivate for a wild creature, so its form has to end by itself within this
    // time.
    RunFor(GetParam().over);
    ExpectRestored(before, Hunter(), "when it is over");
    ExpectRestored(pip, Fish(), "for its target");
}

TEST_P(HuntersTable, AWildCreatureThatDiesMidwayLeavesNothingBehind) {
    if (!GetParam().wild) GTEST_SKIP() << "wild creatures cannot use it";
    StartWithHunter();
    const Snapshot pip = Snapshot::Of(Fish());
    WildForm().Activate(Hunter());
    // Half of the midway time puts the death inside the use: for the lure at 0.25 s, for the rush
    // at 1.1 s. The wait after it runs past the moment when the use would have ended, so that
    // anything still pending has had its turn. The rush is thus followed for 6.3 s in all, where a
    // full use is given 5.2 s.
    RunFor(GetParam().wildMidway / 2);
    // The dummies start with a life of 100, so 1000 is meant to kill outright. From here on only
    // Pip is looked at, and the dead hunter is not asked for again.
    Hunter().life->TakeDamage(Hazard(1000), true);
    RunFor(GetParam().wildMidway + GetParam().over);
    ExpectRestored(pip, Fish(), "for its target");
}

// What each ability is for.

/// What the rows look at.
struct Seen : HunterArena {
    using ArenaTest::Fish;
    using ArenaTest::Wild;
    using EngineTest::Named;
};

// A free function, so that the captureless lambdas of the table can call it; they are no members
// of a fixture and go through Seen.
Vec2 At(std::string_view name) {
    return Seen::Named(name).Position();
}

// Unhurt dummies read 100. A row that expects less wants a hit, and one that expects exactly 100
// wants none so far.
float LifeOf(std::string_view name = "dummy") {
    return Seen::Wild(name).life->Life();
}

// The rows are built before any arena exists. Their lambdas therefore hold no creature and look
// each one up when they run, which also gives each test the creatures of its own scene.
const Row kRows[] = {
    {.fish = "shark",
     .ability = "abilities/jaws#rank1",
     .wild = "creatures/parts/deep_moves#jaws",
     .prey = "",
     .midway = 1,
     .wildMidway = 1,
     .over = 4,
     .seesAsPlayer =
         [] {
             EXPECT_EQ(Seen::Fish().biteAttack->attackType, DamageType::Heavy);
             EXPECT_FALSE(Seen::Fish().biteAttack->sizeDoesMatter);
             // These three are fields of Snapshot as well, so the same effect that is seen here
             // must be gone in ExpectRestored. That pairing keeps a row from passing with an
             // ability that did nothing.
             EXPECT_TRUE(Seen::Fish().propell->IsEmitting());
         },
     .seesAsCreature =
         [] {
             EXPECT_EQ(Seen::Wild("Hunter").biteAttack->attackType, DamageType::Heavy);
             EXPECT_TRUE(Resources::Load<Ability>("creatures/parts/deep_moves#jaws").IsActive(Seen::Wild("Hunter")));
         }},
    {.fish = "shark",
     .ability = "abilities/rush#rank1",
     .wild = "creatures/parts/deep_moves#rush",
     .prey = "",
     .midway = 2.2f,
     .wildMidway = 2.2f,
     .over = 3,
     .seesAsPlayer = [] { EXPECT_GT(Seen::Fish().Position().x, 15); },
     .seesAsCreature = [] { EXPECT_GT(Seen::Wild("Hunter").Position().x, -4); }},
    {.fish = "eel",
     .ability = "abilities/electric_charge#rank1",
     .wild = "creatures/parts/deep_moves#electric_charge",
     .prey = "",
     .midway = 1,
     .wildMidway = 1,
     .over = 4,
     .seesAsPlayer =
         [] {
             EXPECT_TRUE(Seen::Fish().collision->isActive);
             // Asks for the modifier and not for a number, so the row does not depend on how much
             // speed the asset gives. ExpectRestored compares the resulting value later.
             EXPECT_TRUE(Seen::Fish().movementSpeed.HasModifier());
         },
     .seesAsCreature = [] { EXPECT_TRUE(Seen::Wild("Hunter").collision->isActive); }},
    {.fish = "eel",
     .ability = "abilities/lightning_blast#rank1",
     .wild = "creatures/parts/deep_moves#lightning_blast",
     .prey = "- {use: test/dummy, at: [5, 2]}",
     .midway = 1.2f,
     .wildMidway = 1.3f,
     .over = 3,
     .seesAsPlayer = [] { EXPECT_LT(LifeOf(), 100); },
     .seesAsCreature = [] { EXPECT_TRUE(Seen::Fish().playerLife->hasTakenDamage); }},
    {.fish = "angler",
     .ability = "abilities/lure#rank1",
     .wild = "creatures/parts/deep_moves#lure",
     .prey = "- {use: test/dummy, at: [0, 9]}",
     .midway = 0.5f,
     .wildMidway = 0.5f,
     .over = 3,
     .seesAsPlayer =
         [] {
             EXPECT_TRUE(Seen::Wild().actionLocked) << "spellbound";
             // The dummy starts at a height of 9, so it must have come more than half a unit
             // closer in half a second. The margin keeps a slight drift from counting as a pull.
             EXPECT_LT(At("dummy").y, 8.5f) << "drawn in";
         },
     .seesAsCreature = [] { EXPECT_LT(Seen::Fish().Position().x, -0.5f) << "drawn in"; }},
    {.fish = "angler",
     .ability = "abilities/consume#rank1",
     .wild = "creatures/parts/deep_moves#consume",
     .prey = "- {use: test/dummy, at: [8, 0], scale: 2.5}",
     .midway = 1.2f,
     .wildMidway = 1.5f,
     .over = 3,
     .seesAsPlayer =
         [] {
             EXPECT_FALSE(Seen::Fish().biteAttack->sizeDoesMatter);
             EXPECT_TRUE(Seen::Fish().skillObject->IsActive());
             EXPECT_LT(LifeOf(), 100) << "drawn in and bitten, big as it is";
         },
     .seesAsCreature = [] { EXPECT_LT(Seen::Fish().Position().x, -0.5f) << "drawn in"; }},
    {.fish = "swordfish",
     .ability = "abilities/blink#rank1",
     .wild = nullptr,
     .prey = "- {use: test/dummy, name: Near, at: [4, 4]}\n- {use: test/dummy, name: Far, at: [-7, -4]}",
     .midway = 0.2f,
     .wildMidway = 0,
     .over = 1,
     .seesAsPlayer =
         [] {
             // At 0.2 s the chain of jumps is still under way: Near, about 5.7 units off, has been
             // struck, while Far, about 8.1 units off, has not. A later look would find both hurt
             // and could not show that the jumps come one by one.
             EXPECT_FALSE(Seen::Fish().life->IsDamageable());
             EXPECT_LT(LifeOf("Near"), 100);
             EXPECT_EQ(LifeOf("Far"), 100) << "not yet";
         },
     .seesAsCreature = {}},
    {.fish = "swordfish",
     .ability = "abilities/tag#rank1",
     .wild = nullptr,
     .prey = "- {use: test/dummy, at: [6, 0], scale: 2}",
     .midway = 0.3f,
     .wildMidway = 0,
     .over = 1,
     .seesAsPlayer =
         [] {
             EXPECT_TRUE(Seen::Fish().HasTarget()) << "marked";
             EXPECT_FALSE(Seen::Fish().biteAttack->sizeDoesMatter);
         },
     .seesAsCreature = {}},
    {.fish = "pistol_shrimp",
     .ability = "abilities/snipe#rank1",
     .wild = "creatures/parts/deep_moves#snipe",
     .prey = "- {use: test/dummy, at: [24, -0.3], scale: 3}",
     .midway = 0.2f,
     .wildMidway = 0.2f,
     .over = 1.5f,
     .seesAsPlayer =
         [] {
             // RunFor counts unscaled seconds, so the 0.2 s up to this look are 0.08 s in the
             // slowed world. The shot itself waits for DeActivate, which is why the dummy is still
             // whole.
             EXPECT_FLOAT_EQ(Time::Scale(), 0.4f) << "aiming";
             EXPECT_TRUE(Seen::Fish().skillObject->IsActive());
             EXPECT_EQ(LifeOf(), 100) << "not yet";
         },
     .seesAsCreature = [] { EXPECT_TRUE(Seen::Wild("Hunter").actionLocked) << "aiming"; }},
    {.fish = "pistol_shrimp",
     .ability = "abilities/sonic_boom#rank1",
     .wild = "creatures/parts/deep_moves#sonic_boom",
     .prey = "- {use: test/dummy, at: [6, 0]}",
     .midway = 0.5f,
     .wildMidway = 1,
     .over = 3,
     .seesAsPlayer =
         [] {
             EXPECT_TRUE(Seen::Wild().actionLocked) << "stunned";
             EXPECT_LT(LifeOf(), 100);
         },
     .seesAsCreature =
         [] {
             // A stun shows differently on the two kinds of target: a creature has its actions
             // locked, while the player's fish loses its input. Snapshot records both, as
             // `actionLocked` and `steerable`.
             EXPECT_FALSE(Seen::Fish().inputController->IsEnabled()) << "stunned";
             EXPECT_TRUE(Seen::Fish().playerLife->hasTakenDamage);
         }},
};

// Names each test after its ability, since GoogleTest allows neither '/' nor '#' in a name:
// "abilities/jaws#rank1" is cut to "jaws#rank1" and then to "jaws". Names must be unique, so a
// second rank of the same ability would need more of the key kept.
INSTANTIATE_TEST_SUITE_P(Hunters, HuntersTable, ::testing::ValuesIn(kRows), [](const auto& row) {
    std::string name = row.param.ability;
    name = name.substr(name.find('/') + 1);
    return name.substr(0, name.find('#'));
});

// What the table cannot show in one look.

using HunterAbilityTest = HunterArena;

// The same ability does two things by state: without a mark it dashes and marks what it meets, and
// with one it jumps to the marked creature if the way is free and short enough.
TEST_F(HunterAbilityTest, ATagMarksWithItsDashAndThenStrikesFromAfar) {
    StartWithFish("swordfish", "- {use: test/dummy, at: [7, 0], scale: 2}");
    const Ability& tag = Asset("abilities/tag#rank1");
    tag.Activate(Fish());
    RunFor(1);
    ASSERT_TRUE(Fish().HasTarget());
    EXPECT_EQ(Fish().GetTarget(), Wild().life);
    // The first dash may have hurt the dummy already, so the strike is measured against this value
    // and not against 100.
    const float marked = Wild().life->Life();

    Fish().Object().SetPosition(Wild().Position() - Vec2(12, 0));
    RunFor(0.5f);
    tag.Activate(Fish());
    RunFrames(1);
    // From 12 units away to less than 3 in a single frame is a jump; a dash would still be on its
    // way.
    EXPECT_LT(glm::distance(Fish().Position(), Wild().Position()), 3) << "flashed onto it";
    EXPECT_LT(Wild().life->Life(), marked);
    EXPECT_FALSE(Fish().life->IsDamageable());
    RunFor(1);
    EXPECT_TRUE(Fish().life->IsDamageable());

    // Behind a wall or too far to jump to, the tag dashes and marks again instead.
    const Vec2 beside = Wild().Position() - Vec2(10, 0);
    // At 10 units the fish is nearer than the 12 from which it has just jumped, so if it stays
    // back now, the wall is the reason and not the distance.
    Fish().Object().SetPosition(beside);
    SceneObject& wall = SceneObject::Create("Wall");
    wall.SetLayer(Layer::Named("Obstacle"));
    wall.SetPosition(beside + Vec2(4, 0));
    wall.Add<BoxCollider>();
    RunFor(0.5f);
    tag.Activate(Fish());
    RunFrames(1);
    EXPECT_LT(Fish().Position().x, beside.x + 4) << "not through the wall";
    // Taken away so that the last case depends on distance alone.
    wall.Destroy();

    Fish().Object().SetPosition({-40, 0});
    RunFor(0.5f);
    tag.Activate(Fish());
    RunFor(0.2f);
    // The fish started at -40, with its mark more than 40 units away. A jump would have put it
    // beside the dummy at once, whereas a dash covers less than 25 units in 0.2 s.
    EXPECT_LT(Fish().Position().x, -15) << "dashed, and did not jump";
}

TEST_F(HunterAbilityTest, ASnipersBeamStopsAtWhatItHitsAndHurtsIt) {
    StartWithFish("pistol_shrimp", "- {use: test/dummy, at: [24, -0.3], scale: 3}");
    const Ability& snipe = Asset("abilities/snipe#rank1");
    snipe.Activate(Fish());
    RunFor(0.2f);
    snipe.DeActivate(Fish());
    // Checked before any frame has run: letting go must restore the speed of time and hide the aim
    // at once, and only the beam is given a few frames to land.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Fish().skillObject->IsActive());
    RunFrames(3);
    EXPECT_LT(Wild().life->Life(), 100);
    // It starts at the claw and ends at the dummy's near side; the box is in units of twice the fish.
    const Vec2 box = Fish().spinAttack->Object().Get<BoxCollider>().Size();
    // Takes 1.4 as the dummy's half-width at scale 1, so at scale 3 its near side lies 4.2 before
    // its centre: 24 - 4.2 = 19.8 if it has not moved. The beam's length is compared with the way
    // from the mouth to there, give or take 1.
    const float nearSide = Wild().Position().x - 1.4f * 3;
    EXPECT_NEAR(box.x * 2 * Fish().GetSize(), nearSide - Fish().Mouth().x, 1);
    RunFor(0.2f);
    EXPECT_FALSE(Fish().spinAttack->Object().IsActiveSelf());
}

TEST_F(HunterAbilityTest, AWildSniperShootsWhenItsAimRunsOutAndActsAgain) {
    StartWithHunter();
    const Ability& snipe = Asset("creatures/parts/deep_moves#snipe");
    snipe.Activate(Hunter());
    // For a wild creature `toggleCooldown` is the length of its aim. The test looks 0.1 s before
    // it runs out, when nothing may have been fired, and again 0.2 s after it, when the shot has
    // landed and the hunter is free.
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
    // The charge hurts by contact, so the test sends the fish forward itself to make sure that it
    // meets the dummy.
    CreatureAction::DashForward(Fish(), 30);
    RunFor(1);
    EXPECT_LT(Wild().life->Life(), 100) << "a creature three times its size";
}

TEST_F(HunterAbilityTest, ABlinkWithNothingInReachOnlyDashesAndSkipsWhatWasEaten) {
    StartWithFish("swordfish", R"(
- {use: test/dummy, name: First, at: [4, 4]}
- {use: test/dummy, name: Eaten, at: [-7, -4]}
- {use: test/dummy, name: Last, at: [0, -10]})");
    const Ability& blink = Asset("abilities/blink#rank1");
    blink.Activate(Fish());
    // No frame has run yet: the first prey is struck within Activate itself, and the others follow
    // over time.
    EXPECT_LT(Wild("First").life->Life(), 100);
    // Removed after the chain has begun and before its turn, so the ability meets a prey that no
    // longer exists and must go on to the next.
    Named("Eaten").Destroy();
    RunFor(0.35f);
    EXPECT_LT(Wild("Last").life->Life(), 100) << "the second jump passed over the one that was eaten";
    RunFor(1);
    EXPECT_TRUE(Fish().life->IsDamageable());

    // More than 50 units from the nearest dummy, so there is nothing to jump to. The fish must
    // still dash, from 40 to beyond 45, and must not be left invulnerable.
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
    // The wall reaches from 6.5 to 7.5 across and 10 units up and down, so it closes the straight
    // way to the dummy at 10. One frame is enough to tell, as the first jump is made inside
    // Activate.
    Asset("abilities/blink#rank1").Activate(Fish());
    RunFrames(1);
    EXPECT_LT(Fish().Position().x, 7);
    EXPECT_EQ(Wild().life->Life(), 100);
}

TEST_F(HunterAbilityTest, JawsLeaveABiteThatWasSizeBlindSoAndGiveEverySpeedBack) {
    StartWithFish("shark", "");
    const int speed = Fish().movementSpeed.GetValue();
    // Set beforehand so that the jaws find a bite that is already blind to size. They must put
    // back what they found, and simply switching the rule on again at the end would fail here.
    Fish().biteAttack->sizeDoesMatter = false;
    const Ability& jaws = Asset("abilities/jaws#rank1");
    jaws.Activate(Fish());
    RunFor(1);
    // The second use begins while the bite is still changed by the first. If it took that state
    // for the normal one, the bite would stay Heavy for good; the check for Light at the end shows
    // that it does not.
    jaws.Activate(Fish());
    RunFrames(1);
    EXPECT_EQ(Fish().movementSpeed.GetValue(), speed + 2 * 24) << "overlapping uses add up";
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
    // Carried far away while still held. It has to be freed within the next 0.6 s although the
    // lure itself may go on, so the hold cannot simply last as long as the ability.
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
    // The checks that follow run no frame, so being told to stop must take effect inside the call.
    // The table gives the same ability seconds to settle.
    consume.DeActivate(Fish());
    EXPECT_FALSE(Fish().skillObject->IsActive());
    EXPECT_TRUE(Fish().biteAttack->sizeDoesMatter);
}

TEST_F(HunterAbilityTest, AWildBoomStunsThePlayerAndLetsGoTogetherWithTheCreatures) {
    StartWithHunter("- {use: test/dummy, at: [-8, 4]}");
    const Ability& boom = Asset("creatures/parts/deep_moves#sonic_boom");
    // The boom goes off with Pip in front and a dummy close beside the hunter. Pip must be stunned
    // after 1 s and steerable again by 2.5 s, while the hunter stays free to act.
    boom.Activate(Hunter());
    RunFor(1);
    EXPECT_FALSE(Fish().inputController->IsEnabled());
    EXPECT_FALSE(Hunter().actionLocked) << "it does not stun itself";
    RunFor(1.5f);
    EXPECT_TRUE(Fish().inputController->IsEnabled());
}

TEST_F(HunterAbilityTest, ASwitchOfFishInTheMiddleOfAWildBoomLeavesBothFishSteerable) {
    // Started through StartWithFish although the user is wild, because the switch needs a friend
    // to go to.
    StartWithFish("pip", "- {use: test/hunter, name: Hunter, at: [-8, 0]}");
    Player& pip = Fish();
    Asset("creatures/parts/deep_moves#sonic_boom").Activate(Hunter());
    RunFor(1);
    ASSERT_FALSE(pip.inputController->IsEnabled());
    Player::SwitchCharacter(Player::kFriendIndex);
    // The stun must leave the fish that goes, at once, and must not pass to the one that comes.
    // The look 2 s later makes sure that the end of the boom, due by then, does not disturb the
    // new fish.
    EXPECT_TRUE(pip.inputController->IsEnabled());
    EXPECT_TRUE(Fish().inputController->IsEnabled());
    RunFor(2);
    EXPECT_TRUE(Fish().inputController->IsEnabled());
}

TEST_F(HunterAbilityTest, TheShippedHuntersUseTheirAbilitiesOnThePlayer) {
    for (const auto [creature, sign] :
         {std::pair{"creatures/shark", "Open"}, {"creatures/hammerhead", "Charge"}, {"creatures/ray", "lightning"}}) {
        // Doubled braces are how fmt writes a single one, so the shark gives "- {use:
        // creatures/shark, name: Hunter, at: [-16, 0]}". Each creature gets an arena of its own.
        StartArena(fmt::format("- {{use: {}, name: Hunter, at: [-16, 0]}}", creature));
        // So that the hunt goes on for long enough.
        Fish().life->indestructible = true;
        // A std::string, so that the comparison below is by text; with the plain pointer it would
        // compare addresses. For the ray the word is no animator flag but selects the check by
        // speed.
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

TEST_F(HunterAbilityTest, TheActionButtonDropsThePearlOrTellsItsListeners) {
    // Without gravity the pearl stays where it was put, so the fish can be set right on it and
    // picks it up within a few frames.
    StartWithHunter("- {use: pickups/pearl, at: [6, 0], RigidBody: {gravityScale: 0}}");
    Fish().Object().SetPosition(Named("pearl").Position());
    RunFrames(3);
    ASSERT_TRUE(Fish().pearl);
    Asset("abilities/drop_item").Activate(Fish());
    RunFrames(1);
    EXPECT_FALSE(Fish().pearl);

    const Ability& interact = Asset("abilities/interact");
    interact.Activate(Fish());
    int clicks = 0;
    Referable listener;
    Interact::OnClicked.Subscribe(&listener, [&clicks] { ++clicks; });
    interact.Activate(Fish());
    interact.Activate(Wild("Hunter"));
    // Three uses but two clicks: the first came before anyone had subscribed and only had to pass
    // without harm. The third shows that a wild creature's use is heard too.
    EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace kelvarra
