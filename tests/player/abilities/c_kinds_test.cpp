/*
 * Tries single abilities on fish that carry them, checking what they do to prey, to the speed of
 * time and to the fish's own speed. CKindsTest makes the wanted character the player's fish before
 * the scene loads. StartAs then opens the arena, where a test calls Activate and DeActivate
 * itself, and StartHudAs opens the HUD, where the ability is worked by key through its slot.
 */
#include "core/flow/game_manager.h"
#include "core/sound/sound_manager.h"
#include "creatures/life/creature_life.h"
#include "engine/audio/audio_source.h"
#include "engine/data/resources.h"
#include "engine/time.h"
#include "meta/characters/character_manager.h"
#include "player/ability.h"
#include "player/ability_cooldown.h"
#include "support/hud_test.h"

namespace kelvarra {
namespace {

class CKindsTest : public HudTest {
protected:
    static const Ability& Shipped(const std::string& name) { return Resources::Load<Ability>("abilities/" + name); }

    /// The arena's fish is `character` rather than Pip.
    void StartAs(const std::string& character, const std::string& objects = "") {
        Write("Singletons/CharacterManager",
              fmt::format("CharacterManager: {{characters: [characters/pip, characters/{}]}}", character));
        // Must be set before the arena starts. The name is captured by value, because the lambda
        // is kept in a member and runs later.
        beforeLoading = [character] {
            CharacterManager::Instance().ClaimCharacter(Resources::Load<Character>("characters/" + character), true);
        };
        StartArena(objects);
    }

    // The same preparation as StartAs, but ending in StartHud, so that a key press goes through an
    // AbilityCooldown.
    void StartHudAs(const std::string& character) {
        Write("Singletons/CharacterManager",
              fmt::format("CharacterManager: {{characters: [characters/pip, characters/{}]}}", character));
        beforeLoading = [character] {
            CharacterManager::Instance().ClaimCharacter(Resources::Load<Character>("characters/" + character), true);
        };
        StartHud();
    }
};

TEST_F(CKindsTest, TheSongsNotesLandAheadOfWhereTheSingerStoodWhereverItGoes) {
    StartAs("seahorse", R"(
- {use: test/dummy, name: Ahead, at: [6, 0]}
- {use: test/dummy, name: Beside, at: [0, 6]}
)");
    // Three notes, 3 apart: at 0, 3 and 6.
    Shipped("coral_song#rank1").Activate(Fish());
    RunFrames(1);
    // Moved 30 units away once the song has begun. The third note must still land at 6 from the
    // old place and hit Ahead; notes that followed the singer would miss it.
    Fish().Object().SetPosition({0, 30});
    RunFor(1);
    EXPECT_LT(The<CreatureLife>("Ahead").Life(), 100);
    EXPECT_EQ(The<CreatureLife>("Beside").Life(), 100);
}

TEST_F(CKindsTest, AWarpedFishGainsItsSpeedOverTheTimeScaleAndGivesItBack) {
    StartAs("octopus");
    const int speed = Fish().movementSpeed.GetValue();
    const Ability& warp = Shipped("time_warp#rank2");
    warp.Activate(Fish());
    EXPECT_EQ(Time::Scale(), 0.2f);
    // At a time scale of 0.2 the gain is the speed divided by the scale, five times the speed: a
    // fish of 20 would swim at 120. Activating again must not add it twice, and a single
    // DeActivate must take it all back.
    EXPECT_EQ(Fish().movementSpeed.GetValue(), speed + speed * 5);
    warp.Activate(Fish());
    EXPECT_EQ(Fish().movementSpeed.GetValue(), speed + speed * 5);
    warp.DeActivate(Fish());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Fish().movementSpeed.GetValue(), speed);

    // A pause in the middle ends the slow motion; the warp's end then leaves the physics and the music as they were.
    warp.Activate(Fish());
    GameManager::SetState(GameState::Paused);
    GameManager::SetState(GameState::Active);
    // The pause has already set time back to full speed, so the end of the warp must not undo the
    // scale a second time; the physics step and the pitch of the music would show it.
    warp.DeActivate(Fish());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Time::FixedStep(), GameManager::kPhysicsStep);
    EXPECT_EQ(SoundManager::Instance().musicSource->pitch, 1);
}

TEST_F(CKindsTest, AChargingMantisShrimpHurtsWhatItRunsIntoHoweverBig) {
    StartAs("mantis_shrimp", R"(
- {use: test/dummy, name: Ahead, at: [6, 0], scale: 3, RigidBody: {kinematic: true}}
- {use: test/dummy, name: Behind, at: [-8, 0], scale: 3, RigidBody: {kinematic: true}}
)");
    const auto swim = [this](float speed) {
        // Unhindered, 25 for 0.4 s is 10 units, enough to reach either dummy. They are kinematic,
        // so the push of the collision cannot shove them out of the way.
        Fish().cRigidBody2D->velocity = {speed, 0};
        RunFor(0.4f);
    };
    swim(25);
    // The control case: without the ability, the same swim leaves a creature three times as big
    // unhurt.
    EXPECT_EQ(The<CreatureLife>("Ahead").Life(), 100);

    Fish().Object().SetPosition({0, 0});
    Shipped("juggernaut#rank1").Activate(Fish());
    swim(25);
    EXPECT_LT(The<CreatureLife>("Ahead").Life(), 100);
    // Backing into one, away from the mouth, it rams.
    Fish().Object().SetPosition({-3.5f, 0});
    swim(-25);
    EXPECT_LT(The<CreatureLife>("Behind").Life(), 100);
}

TEST_F(CKindsTest, TheWarpButtonSlowsTheSeaForItsTimeAndThenLetsItGo) {
    StartHudAs("octopus");
    const int speed = Fish().movementSpeed.GetValue();
    const AbilityCooldown& slot = The<AbilityCooldown>("Primary slot");
    ASSERT_TRUE(slot.IsActive());
    Stroke("Space");
    EXPECT_TRUE(slot.IsToggledOn());
    EXPECT_EQ(Time::Scale(), 0.25f);
    // 0.8 s of the sea's time.
    RunFor(2.5f);
    // RunFor counts unscaled seconds: 2.5 of them at a scale of 0.25 are 0.625 s of the sea's
    // time, short of 0.8. One more second makes 0.875, and the warp has ended by itself.
    EXPECT_EQ(Time::Scale(), 0.25f);
    RunFor(1);
    EXPECT_FALSE(slot.IsToggledOn());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Fish().movementSpeed.GetValue(), speed);

    // A second press ends it at once, once the button has rested, in the sea's time.
    RunFor(10);
    Stroke("Space");
    EXPECT_EQ(Time::Scale(), 0.25f);
    // This is 0.35 s of the sea's time, too little for the warp to run out, so it is the second
    // press that ends it.
    RunFor(1.4f);
    Stroke("Space");
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace kelvarra
