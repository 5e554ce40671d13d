// Every ability of the mantis shrimp, the seahorse, the jellyfish, the octopus and Lumi, fired from its shipped asset
// by the fish that carries it and by a wild creature, in real physics: each shows what it is for, and leaves its user
// as it found it, also when it is cut short by a switch of fish, a death or a change of scene.

#include <functional>

#include "core/flow/game_manager.h"
#include "creatures/attacks/contact_attacks.h"
#include "creatures/life/creature_life.h"
#include "engine/audio/audio_source.h"
#include "engine/data/resources.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/particles/particle_emitter.h"
#include "engine/graphics/sprite_mesh.h"
#include "engine/scene/world.h"
#include "engine/time.h"
#include "meta/characters/character_manager.h"
#include "player/ability.h"
#include "player/input_controller.h"
#include "support/arena_test.h"

namespace kelvarra {
namespace {

// One entry of the table, with what the tests below need to fire one ability in both forms. The
// checks are functions and not values because RunUntil asks them again while the world runs.
struct Row {
    const char* kind;
    const char* character;
    /// The rank that the player's fish fires, and the wild form.
    const char* rank;
    const char* wild;
    /// What lies in the player's way, and what the wild user carries beside the dummy's parts.
    const char* targets;
    // Pasted behind the position, inside the braces of the user's scene entry, so it holds key and
    // value pairs without outer braces. When empty, it leaves just a trailing comma there.
    const char* wildParts;
    /// Where the wild user starts, facing the player's fish at the origin.
    float wildX;
    /// What the ability is for: as the player's, and as a wild creature's.
    std::function<bool()> asPlayer;
    std::function<bool()> asWild;
    /// How long a use lasts, and a moment in the middle of it.
    float seconds;
    // Has to be well under the full length, since the tests that cut a use short do so at this
    // moment: 0.2 of 1.5 seconds for the strike.
    float midway;

    // GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it a
    // failing row would be shown as raw bytes.
    friend void PrintTo(const Row& row, std::ostream* out) { *out << row.kind; }
};

/// What an ability may change on its user, as it stands.
struct Looks {
    // Reads the body, life, bite, audio source and mesh unchecked, so the user needs them all. The
    // other parts are optional, and a missing one counts as off, so a plain dummy can be compared
    // too.
    explicit Looks(const Creature& user)
        : speed(user.movementSpeed.GetValue()),
          gravity(user.cRigidBody2D->gravityScale),
          layer(user.Object().GetLayer().index),
          damageable(user.life->IsDamageable()),
          indestructible(user.life->indestructible),
          sizeMatters(user.biteAttack->sizeDoesMatter),
          biteType(user.biteAttack->attackType),
          ramming(user.collision && user.collision->isActive),
          skillShown(user.skillObject && user.skillObject->IsActiveSelf()),
          spinning(user.spinAttack && user.spinAttack->Object().IsActiveSelf()),
          jetting(user.propell && user.propell->IsEmitting()),
          waking(user.ps && user.ps->IsEmitting()),
          volume(user.audioSource->volume),
          color(user.cSpriteMeshInstace->color) {}

    // Compares each member, the floats exactly, so an ability has to put back the very value it
    // found and not one computed back to nearly the same.
    bool operator==(const Looks&) const = default;

    friend void PrintTo(const Looks& looks, std::ostream* out) {
        *out << "speed " << looks.speed << ", gravity " << looks.gravity << ", layer " << int(looks.layer)
             << ", damageable " << looks.damageable << ", indestructible " << looks.indestructible << ", size matters "
             << looks.sizeMatters << ", bite " << int(looks.biteType) << ", ramming " << looks.ramming << ", skill "
             << looks.skillShown << ", spinning " << looks.spinning << ", jetting " << looks.jetting << ", waking "
             << looks.waking << ", volume " << looks.volume;
    }

    int speed;
    float gravity;
    uint8_t layer;
    bool damageable;
    bool indestructible;
    bool sizeMatters;
    DamageType biteType;
    bool ramming;
    bool skillShown;
    bool spinning;
    bool jetting;
    bool waking;
    float volume;
    Color color;
};

// For the table's checks, which run outside the fixture.
Player& Fish() {
    return *Player::currentPlayer;
}

CreatureAI& Wild(std::string_view name) {
    return World::FindNamed(name)->Get<CreatureAI>();
}

float TargetLife() {
    return World::FindNamed("Target")->Get<CreatureLife>().Life();
}

bool TargetHurt() {
    return TargetLife() < 100;
}

bool FishHurt() {
    return Player::GetCurrentLife() < Player::GetMaxLife();
}

// Runs each of its five tests once for each of the ten rows, fifty in all, with the row at hand
// given by GetParam.
class CTableTest : public ArenaTest, public ::testing::WithParamInterface<Row> {
protected:
    CTableTest() {
        Write("Singletons/CharacterManager", R"(CharacterManager: {characters: [characters/pip, test/buddy,
  characters/mantis_shrimp, characters/seahorse, characters/jellyfish, characters/octopus, characters/lumi]})");
        // Both characters are claimed before the friendship, and the progress returned for the
        // friend is what activates it. That gives the test of switching a second fish to go to.
        beforeLoading = [] {
            CharacterManager& characters = CharacterManager::Instance();
            Character& fish = Resources::Load<Character>(std::string("characters/") + GetParam().character);
            Character& buddy = Resources::Load<Character>("test/buddy");
            characters.ClaimCharacter(fish, true);
            characters.ClaimCharacter(buddy, false);
            FriendProgress friendship = fish.ClaimOrUpgradeFriend(buddy);
            fish.ActivateFriend(friendship, buddy);
        };
    }

    using ArenaTest::Fish;
    using ArenaTest::Wild;

    static const Ability& Shipped(const char* name) { return Resources::Load<Ability>(name); }
    const Ability& Rank() const { return Shipped(GetParam().rank); }
    const Ability& WildForm() const { return Shipped(GetParam().wild); }

    // Doubled braces are fmt's escape for single ones. The jellyfish's row gives {use: test/dummy,
    // name: User, at: [-2.5, 0], }. No Target is placed, as the prey is the player's fish.
    void StartWithWildUser() {
        StartArena(
            fmt::format("- {{use: test/dummy, name: User, at: [{}, 0], {}}}", GetParam().wildX, GetParam().wildParts));
    }

    /// Ends a toggle as its button would, or waits for the use to end by itself.
    void RunOut(Player& fish, const Ability& ability) {
        // The full length is waited out even after a toggle has been ended, so that its
        // after-effects are over before the user is compared.
        if (ability.hasToggle) ability.DeActivate(fish);
        RunFor(GetParam().seconds);
    }

    // The time scale and the camera's full-screen pass belong to the whole world and not to the
    // user, so Looks cannot catch them. Having no main camera passes the check.
    static void ExpectTheSeaRestored() {
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_FALSE(Camera::Main() && Camera::Main()->fullScreenPass);
    }
};

// Takes the snapshot before firing, polls the row's check for at most the length of a use, then
// lets the use run out and compares. A failed check does not end the test, so the clean-up is
// still examined.
TEST_P(CTableTest, ThePlayersFishDoesWhatItIsForAndIsLeftAsItWas) {
    StartArena(GetParam().targets);
    Player& fish = Fish();
    ASSERT_EQ(fish.character->key, GetParam().character);
    const Looks before(fish);
    Rank().Activate(fish);
    EXPECT_TRUE(RunUntil(GetParam().asPlayer, GetParam().seconds));
    RunOut(fish, Rank());
    EXPECT_EQ(Looks(fish), before);
    ExpectTheSeaRestored();
}

// Compares a single frame after the switch, before the use would have ended by itself, so the
// switch has to undo it. The second wait covers the rest of the use, in case something delayed
// takes the controls away.
TEST_P(CTableTest, ASwitchOfFishUndoesItAtOnce) {
    StartArena(GetParam().targets);
    Player& fish = Fish();
    const Looks before(fish);
    Rank().Activate(fish);
    RunFor(GetParam().midway);
    Player::SwitchCharacter(Player::kFriendIndex);
    RunFrames(1);
    EXPECT_EQ(Looks(fish), before);
    ExpectTheSeaRestored();
    RunFor(GetParam().seconds);
    EXPECT_TRUE(Fish().inputController->IsEnabled());
}

TEST_P(CTableTest, AChangeOfSceneLeavesTheSeaAsItWas) {
    StartArena(GetParam().targets);
    Rank().Activate(Fish());
    RunFor(GetParam().midway);
    // Loads the arena afresh in the middle of the use, then waits longer than the use had left, so
    // that a delayed ending meets the new scene. Fish is asked again instead of being kept from
    // before.
    LoadScene("test/arena");
    RunFor(GetParam().seconds);
    ExpectTheSeaRestored();
    EXPECT_TRUE(Fish().inputController->IsEnabled());
}

TEST_P(CTableTest, AWildCreatureDoesWhatItIsForAndIsLeftAsItWas) {
    StartWithWildUser();
    CreatureAI& user = Wild("User");
    const Looks before(user);
    WildForm().Activate(user);
    // A wild creature charges up first, so its effect may come later than the row's own length by
    // chargeTime.
    EXPECT_TRUE(RunUntil(GetParam().asWild, GetParam().seconds + WildForm().chargeTime));
    RunFor(GetParam().seconds);
    EXPECT_EQ(Looks(user), before);
    EXPECT_FALSE(user.actionLocked);
    ExpectTheSeaRestored();
}

TEST_P(CTableTest, AWildCreatureThatDiesMidwayLeavesNothingBehind) {
    StartWithWildUser();
    WildForm().Activate(Wild("User"));
    RunFor(GetParam().midway);
    // Noted just before the death, so that only harm done after it counts below; what the ability
    // did earlier is allowed.
    const float life = Player::GetCurrentLife();
    Wild("User").life->TakeDamage(Hazard(1000), true);
    RunFor(GetParam().seconds);
    ExpectTheSeaRestored();
    EXPECT_TRUE(Fish().inputController->IsEnabled());
    // A blast that the player's fish carries for its creature fizzles with it.
    if (std::string_view(GetParam().kind) == "Strike" || std::string_view(GetParam().kind) == "AngelKiss") {
        EXPECT_EQ(Player::GetCurrentLife(), life);
    }
}

// Strike has to cost this target at least twice the fish's bite: with a bite of 5, its life must
// end up at 90 or below.
constexpr const char* kArmouredTarget =
    "- {use: test/dummy, name: Target, at: [4, 0], CreatureLife: {armorType: Heavy}}";
constexpr const char* kGiantTarget = "- {use: test/dummy, name: Target, at: [4.5, 0], scale: 3}";

// A check should be false before the ability fires, or it would prove nothing: the wild ram starts
// with its CollisionAttack off, and the wild jet starts at -20 and has to get past -16. The last
// argument names each test after its kind, which must therefore be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Abilities, CTableTest,
    ::testing::Values(
        Row{"Strike", "mantis_shrimp", "abilities/strike#rank1", "creatures/parts/reef_tricks#punch", kArmouredTarget,
            "", -3, [] { return TargetLife() <= 100 - 2 * Fish().biteAttack->damage; }, FishHurt, 1.5f, 0.2f},
        Row{"Juggernaut", "mantis_shrimp", "abilities/juggernaut#rank1", "creatures/parts/reef_tricks#ram", "",
            "CollisionAttack: {isActive: false}, CreatureAI: {collision: CollisionAttack}", -8,
            [] { return !Fish().biteAttack->sizeDoesMatter && Fish().collision->isActive; },
            [] { return Wild("User").collision->isActive && !Wild("User").biteAttack->sizeDoesMatter; }, 2.5f, 0.5f},
        Row{"CoralSong", "seahorse", "abilities/coral_song#rank1", "creatures/parts/reef_tricks#song",
            "- {use: test/dummy, name: Target, at: [5, 0]}", "", -6, TargetHurt, FishHurt, 2, 0.3f},
        Row{"Vortex", "seahorse", "abilities/vortex#rank1", "creatures/parts/reef_tricks#whirl",
            "- {use: test/dummy, name: Target, at: [6, 0]}", "", -7, TargetHurt, FishHurt, 3, 0.3f},
        Row{"AreaEffectDrop", "jellyfish", "abilities/area_effect_drop#rank1", "creatures/parts/reef_tricks#sting",
            "- {use: test/dummy, name: Target, at: [2.5, 2.5]}", "", -2.5f, TargetHurt, FishHurt, 2, 0.3f},
        Row{"Propell", "jellyfish", "abilities/propell#rank3", "creatures/parts/reef_tricks#jet", "", "", -20,
            [] { return Fish().Position().x > 10 && Fish().spinAttack->IsRunning(); },
            [] { return Wild("User").Position().x > -16; }, 2.5f, 0.5f},
        Row{"TimeWarp", "octopus", "abilities/time_warp#rank1", "creatures/parts/reef_tricks#warp", "", "", -8,
            [] { return Time::Scale() == 0.25f && Fish().movementSpeed.GetValue() > 100; },
            [] { return Time::Scale() < 1 && Camera::Main()->fullScreenPass; }, 2, 0.2f},
        Row{"StoneThrower", "octopus", "abilities/stone_thrower#rank3", "creatures/parts/reef_tricks#ink",
            "- {use: test/dummy, name: Target, at: [10, 0]}", "", -8, TargetHurt, FishHurt, 2.5f, 0.3f},
        Row{"AngelKiss", "lumi", "abilities/angel_kiss#rank1", "creatures/parts/reef_tricks#kiss",
            "- {use: test/dummy, name: Target, at: [5.5, 0], CreatureLife: {armorType: Heavy}}", "", -5,
            [] { return TargetLife() <= 100 - 2 * Fish().biteAttack->damage; }, FishHurt, 2.5f, 0.5f},
        Row{"ActivateSkill", "lumi", "abilities/activate_skill#rank1", "creatures/parts/reef_tricks#halo", kGiantTarget,
            "CreatureAI: {skillObject: ./Halo}, children: [{use: creatures/parts/halo}]", -8, TargetHurt,
            [] { return Wild("User").skillObject->IsActiveSelf(); }, 1.5f, 0.2f}),
    [](const auto& info) { return std::string(info.param.kind); });

}  // namespace
}  // namespace kelvarra
