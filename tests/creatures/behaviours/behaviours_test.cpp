/*
 * Puts one creature at a time, with its data adjusted in YAML, into open water beside an unsteered
 * Pip and checks what its behaviours make of it. Most tests set a state or deal a hit, let
 * simulated seconds pass, and then read the creature's state, spin or position. CountedAbility
 * stands in for real abilities in the chases, so that cooldowns, turns and toggles can be read
 * from a counter and a flag. Creatures are found by name in the current scene, so references taken
 * from one scene must not be used after the next one is started.
 */
#include "core/settings/game_settings.h"
#include "creatures/ai/creature_spawner.h"
#include "creatures/behaviours/angler_behaviours.h"
#include "creatures/behaviours/fish_behaviours.h"
#include "creatures/behaviours/wild_test.h"
#include "engine/animation/animator.h"
#include "engine/data/schema.h"
#include "engine/graphics/particles/particle_emitter.h"
#include "levels/effects/effect_life.h"
#include "levels/level_manager.h"
#include "player/ability.h"

namespace kelvarra {
namespace {

/// Counts its uses; as a toggle, each use switches it.
class CountedAbility : public Ability {
public:
    // Mutable because abilities are used through const methods.
    mutable int uses = 0;
    mutable bool on = false;

    bool IsActive(Ref<CreatureAI>) const override { return on; }

private:
    void UseAsPlayer(Player&) const override {}
    void UseAsCreature(CreatureAI&) const override {
        ++uses;
        // Without hasToggle this stays false, so IsActive never reports a plain ability as
        // running. With it, a second use switches the ability off again and still adds to the
        // count.
        on = hasToggle && !on;
    }
    void EndAsCreature(CreatureAI&) const override { on = false; }
};

// Registration under its own name lets the scenes below write CountedAbility as a key where an
// ability is expected.
KV_REGISTER(CountedAbility, Ability);

class BehavioursTest : public WildTest {
protected:
    static CreatureAI& Wild() { return The<CreatureAI>("Wild"); }
    // The cast result is dereferenced unchecked, so the ability must have been set to a
    // CountedAbility in the scene.
    static const CountedAbility& Counted(const Ref<Ability>& ability) { return *ability.As<CountedAbility>(); }

    /// A creature that stays where it is, 30 units from Pip, and seeks it.
    void StartSeeking(const std::string& kind, const std::string& behaviour) {
        // Literal braces are doubled for fmt. An empty behaviour leaves a trailing comma, which a
        // YAML flow mapping permits.
        StartWater(fmt::format("- {{name: Wild, use: creatures/{}, at: [-30, 0], RigidBody: {{kinematic: true}}, {}}}",
                               kind, behaviour));
        // Its senses are turned off before the state is set, so that the chase comes from SetState
        // and not from noticing Pip.
        Wild().hasVision = false;
        Wild().viewRadius = 0;
        Wild().SetState(CreatureState::Seeking, Pip().Object());
    }
};

// The fry lies 8 to the right of the damselfish and 5 above it, and only its scale and personality
// vary. A turn is the expected sign of the angular velocity: a neutral fry of scale 2 gives -1 and
// one of scale 1 gives 1, while 0 means no spin at all.
TEST_F(BehavioursTest, AnIdleFishJudgesWhatItSeesByPersonalityAndMass) {
    struct Case {
        const char* personality;
        float scale;
        CreatureState state;
        int turn;
    };
    for (const auto& [personality, scale, state, turn] :
         {Case{"Hostile", 2, CreatureState::Fleeing, 0}, Case{"Hostile", 1, CreatureState::Idle, 0},
          Case{"Freindly", 2, CreatureState::Seeking, 0}, Case{"Neutral", 2, CreatureState::Idle, -1},
          Case{"Neutral", 1, CreatureState::Idle, 1}}) {
        SCOPED_TRACE(fmt::format("{} of scale {}", personality, scale));
        StartWater(fmt::format(R"(
- {{name: Wild, use: creatures/damselfish, at: [100, 0], FishIdle: {{erraticValue: 0, chasesFriendly: true}}}}
- {{use: creatures/fry, at: [108, 5], scale: {}, CreatureAI: {{personality: {}, actionLocked: true}}}})",
                               scale, personality));
        // The behaviour is run by hand and read at once, so state and spin are the outcome of this
        // single decision, with no frames in between.
        Wild().activeBehavior->ExecuteBehavior();
        EXPECT_EQ(Wild().GetState(), state);
        EXPECT_EQ(glm::sign(Wild().cRigidBody2D->angularVelocity), turn);
    }
}

TEST_F(BehavioursTest, ABittenRivalFightsBackUnderOneLifeBarWhilePreyFlees) {
    StartWater(R"(
- {name: Wild, use: creatures/parrotfish, at: [20, 0]}
- {name: Prey, use: creatures/butterflyfish, at: [-20, 0]})");
    CreatureLife& life = *Wild().life;
    life.TakeDamage(*Pip().biteAttack);
    The<CreatureLife>("Prey").TakeDamage(*Pip().biteAttack);
    EXPECT_EQ(Wild().GetState(), CreatureState::Seeking);
    EXPECT_EQ(The<CreatureAI>("Prey").GetState(), CreatureState::Fleeing);

    // A reference of its own keeps the bar within reach after the life has let go of it, which the
    // last two checks need.
    const Ref<EffectLife> bar = life.effectLife;
    life.TakeDamage(*Pip().biteAttack, true);
    // A second hit has to go on using the bar of the first one, not put another above the
    // creature.
    EXPECT_EQ(life.effectLife, bar);
    EXPECT_FLOAT_EQ(bar->_fill->LocalScale().x, life.Life() / life.MaxLife());
    // Switching the creature off must take its bar along within one frame, or the bar would hang
    // in the water without an owner.
    Wild().Object().SetActive(false);
    RunFrames(1);
    EXPECT_FALSE(bar->Object().IsActive());
    EXPECT_FALSE(life.effectLife);
}

TEST_F(BehavioursTest, AChaseEndsWithItsTimeOrItsTarget) {
    for (const char* kind : {"barracuda", "turtle", "wolf_eel", "lionfish", "shark", "angler"}) {
        SCOPED_TRACE(kind);
        StartSeeking(kind, "");
        const auto isIdle = [] { return Wild().GetState() == CreatureState::Idle; };
        const float duration = Wild().seekingBehavior.As<TimedBehaviour>()->duration;
        // The chase must last for its whole duration and then end within two more seconds, so both
        // too short and too long a chase fail.
        EXPECT_FALSE(RunUntil(isIdle, duration));
        EXPECT_TRUE(RunUntil(isIdle, 2));

        // The second chase follows a bait that is destroyed at once, so the creature has to cope
        // with a target that no longer exists.
        Wild().SetState(CreatureState::Seeking, SceneObject::Create("Bait"));
        Named("Bait").Destroy();
        EXPECT_TRUE(RunUntil(isIdle, 1.4f));
    }
}

TEST_F(BehavioursTest, ASharkUsesItsAbilityAndTurnsFasterOnlyFromAfar) {
    StartSeeking("shark",
                 "SharkSeeking: {duration: 60, primaryDistance: 20, primary: {CountedAbility: {cooldown: 2}}}");
    const auto& seeking = The<SharkSeeking>("Wild");
    // Read from the base value, which leaves out a boost that may already be in force.
    const int turnRate = Wild().rotateSpeed.GetBaseValue();
    RunFor(5);
    // With a cooldown of 2, uses at 0, 2 and 4 seconds would make three within these 5, so a count
    // of two also shows that the first use does not come at once.
    EXPECT_EQ(Counted(seeking.primary).uses, 2);
    EXPECT_EQ(Wild().rotateSpeed.GetValue(), turnRate + seeking.turningBoost);

    // The shark is kinematic and still at x = -30, so Pip is now 15 away, inside the
    // primaryDistance of 20. The count must stand still and the boost must be gone.
    Pip().Object().SetPosition({-15, 0});
    RunFor(5);
    EXPECT_EQ(Counted(seeking.primary).uses, 2);
    EXPECT_EQ(Wild().rotateSpeed.GetValue(), turnRate);
}

// The primary is a toggle that runs for 1.5 seconds and the secondary is ready every 0.5, so the
// secondary would show up quickly if it were not held back.
TEST_F(BehavioursTest, TwoAbilitiesTakeTurnsAndEndWithTheChase) {
    StartSeeking("wolf_eel", R"(AISeeking: {duration: 60, secondary: {CountedAbility: {cooldown: 0.5}},
        primary: {CountedAbility: {cooldown: 3, hasToggle: true, toggleCooldown: 1.5}}})");
    const CountedAbility& primary = Counted(The<AISeeking>("Wild").primary);
    const CountedAbility& secondary = Counted(The<AISeeking>("Wild").secondary);
    ASSERT_TRUE(RunUntil([&] { return primary.on; }, 4));
    const int usesBefore = secondary.uses;
    // 1.3 seconds is short of the toggle's 1.5 but long enough for two uses of the secondary. The
    // 0.7 allowed below brings the total to 2, by which time the primary must have switched off.
    RunFor(1.3f);
    EXPECT_EQ(secondary.uses, usesBefore);
    EXPECT_TRUE(RunUntil([&] { return !primary.on; }, 0.7f));

    ASSERT_TRUE(RunUntil([&] { return primary.on; }, 4));
    EXPECT_GT(secondary.uses, usesBefore);
    // 0.4 seconds is well short of the toggle's 1.5, so the primary can only be off because the
    // target is gone.
    Wild().targetTransform = nullptr;
    RunFor(0.4f);
    EXPECT_FALSE(primary.on);
}

TEST_F(BehavioursTest, AnAnglerOnlyUsesItsAbilityInHardMode) {
    for (const bool hard : {false, true}) {
        StartWater(
            R"(- {name: Wild, use: creatures/angler, at: [-30, 0], AnglerSeeking: {primary: {CountedAbility: {cooldown: 1}}}})");
        // Set after the scene is loaded and before the chase begins, so this relies on the setting
        // being read no earlier than the chase.
        GameSettings::SetHardMode(hard);
        const CountedAbility& ability = Counted(The<AnglerSeeking>("Wild").primary);
        Wild().SetState(CreatureState::Seeking, Pip().Object());
        RunFor(2);
        EXPECT_EQ(ability.uses > 0, hard);
    }
}

// Far is listed first but lies 90 away, against 60 for Near, so taking the first point would fail.
// They lie on opposite sides, so the sign of y tells which one it makes for.
TEST_F(BehavioursTest, AnAnglerHurtByAnotherCreatureMakesForItsNearestHidingPlace) {
    StartWater(R"(
- {name: Far, at: [100, 90]}
- {name: Near, at: [100, -60]}
- {name: Shark, use: creatures/shark, at: [300, 0]}
- name: Wild
  use: creatures/angler
  at: [100, 0]
  CreatureAI: {fleeingBehavior: AnglerFleeing}
  AnglerFleeing: {points: [Far, Near], forceOrigin: ./Throat, anglerEffect: ./Glow})");
    Wild().life->TakeDamage(*The<CreatureAI>("Shark").biteAttack);
    RunFor(10);
    EXPECT_EQ(Wild().GetState(), CreatureState::Fleeing);
    EXPECT_LT(Wild().Position().y, -8);
    EXPECT_FALSE(Named("Wild/Glow").IsActive());
}

// The kinematic whale cannot drift, so a shorter distance means that Pip was drawn in. Heavy is
// locked and must not move by any amount, hence the exact comparison of its position.
TEST_F(BehavioursTest, AWhaleSucksInOnlyWhatIsLightAndOnlyWhileItsMouthIsOpen) {
    StartWater(R"(
- {name: Wild, use: creatures/whale, at: [-36, 0], RigidBody: {kinematic: true}}
- {name: Heavy, use: creatures/fry, at: [-4, 12], RigidBody: {mass: 1000}, CreatureAI: {actionLocked: true}})");
    const ParticleEmitter& suction = The<ParticleEmitter>("Wild/Suction");
    EXPECT_EQ(suction.rate, 0);
    RunFor(2);
    EXPECT_GT(suction.rate, 0);
    EXPECT_TRUE(Wild().animator->GetBool("Open"));
    EXPECT_LT(Pip().Position().x, -5);
    EXPECT_EQ(Named("Heavy").Position(), Vec2(-4, 12));

    // This is far behind the whale, with nothing light left in front of it, so the mouth has to
    // close and the suction has to stop.
    Pip().Object().SetPosition({-200, 0});
    RunFor(4);
    EXPECT_EQ(suction.rate, 0);
    EXPECT_FALSE(Wild().animator->GetBool("Open"));
}

TEST_F(BehavioursTest, ASpawnerTakesItsKindsAndPlacesInTurnUntilItsTimeIsUp) {
    StartWater(R"(
- {name: Left, at: [-20, -15]}
- {name: Right, at: [20, -15]}
- name: Spawner
  CreatureSpawner: {creaturesToSpawn: [creatures/fry, creatures/sprat], spawnTransforms: [Left, Right], target: Pip,
                    spawnForce: 10, spawnInterval: 0.2, spawnDuration: 0.5})");
    auto& spawner = The<CreatureSpawner>("Spawner");
    spawner.StartSpawning();
    // From Left at (-20, -15) the way to Pip is (20, 15), 25 long, so its direction is (0.8, 0.6)
    // and a force of 10 gives (8, 6). It is read before a frame runs, so the first creature must
    // come out of StartSpawning itself.
    EXPECT_NEAR(glm::distance(The<RigidBody>("fry").velocity, Vec2(8, 6)), 0, 0.01f);
    RunFor(1.5f);

    std::vector<std::pair<std::string, bool>> released;
    for (const auto& creature : LevelManager::Instance->Object().FindAllInChildren<CreatureAI>()) {
        released.emplace_back(creature->Name(), creature->Position().x > 0);
    }
    // Releases at 0, 0.2 and 0.4 seconds fit into the duration of 0.5 and one at 0.6 does not. The
    // place changes with each release, the kind only once both places have had it. Flung at 8
    // units a second across, a creature covers 12 of the 20 units to the middle in 1.5 seconds, so
    // its side still tells its place.
    EXPECT_EQ(released, (decltype(released){{"fry", false}, {"fry", true}, {"sprat", false}}));
    EXPECT_FALSE(spawner.isSpawning);
}

}  // namespace
}  // namespace kelvarra
