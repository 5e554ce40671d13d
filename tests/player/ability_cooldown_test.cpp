/*
 * Drives the HUD's ability slots with key strokes and checks when a press is let through, how the
 * store empties and refills, and how toggles end. The ability behind both fish is a Notepad that
 * does nothing but append a word to a shared list, from which the tests read who used it and when
 * it ended. StartWith empties that list, writes the data with the fields under test and then
 * starts the HUD.
 */
#include "player/ability_cooldown.h"

#include "core/flow/game_manager.h"
#include "engine/data/schema.h"
#include "engine/ui/touch_button.h"
#include "meta/characters/character_manager.h"
#include "player/ability.h"
#include "support/hud_test.h"
#include "ui/hud/controls/item_buttons.h"

namespace kelvarra {

namespace {

/// Notes who used it.
class Notepad : public Ability {
public:
    // Static, so that the tests need no hold on the object loaded from data; the values outlast a
    // test until StartWith resets them.
    static inline std::vector<std::string> notes;
    static inline bool condition = false;

    bool ToggleCondition() const override { return condition; }

private:
    void UseAsPlayer(Player& player) const override { notes.push_back(player.isMainPlayer ? "main" : "friend"); }
    void EndAsPlayer(Player&) const override { notes.push_back("end"); }
    void UseAsCreature(CreatureAI&) const override {}
};
KV_REGISTER(Notepad, Ability);

using Notes = std::vector<std::string>;

class AbilityCooldownTest : public HudTest {
protected:
    /// Gives both fish a primary ability with these fields.
    void StartWith(const std::string& fields) {
        Notepad::notes.clear();
        Notepad::condition = false;
        Write("test/notepad", "Notepad: {sprite: abilities/dash, " + fields + "}");
        const std::string common = "life: 30, size: 1, primaryAbilities: test/notepad";
        Write("characters/pip", "Character: {key: pip, modelReference: fish/pip, " + common + "}");
        Write("test/buddy", "Character: {key: buddy, modelReference: test/buddy_fish, " + common + "}");
        beforeLoading = [] {
            CharacterManager& characters = CharacterManager::Instance();
            characters.ClaimCharacter(*characters.characters.front(), true);
        };
        StartHud();
    }

    static AbilityCooldown& Slot(const std::string& button = "Primary") {
        return The<AbilityCooldown>(button + " slot");
    }
};

TEST_F(AbilityCooldownTest, SpendsItsStoreOnePressAtATimeAndRechargesInGameTime) {
    StartWith("cooldown: 3, useCount: 2, interval: 0.3");
    EXPECT_FALSE(Slot("Secondary").Object().IsActive());
    EXPECT_FALSE(Slot("Friend primary").Object().IsActive());

    Stroke("Space");
    Stroke("Space");
    EXPECT_EQ(Notepad::notes.size(), 1) << "the second press came within the interval";
    RunFor(0.3f);
    Stroke("Space");
    // 0.4 seconds is past the interval of 0.3, so the next press is refused for want of a charge
    // and not for coming too soon.
    RunFor(0.4f);
    Stroke("Space");
    EXPECT_EQ(Notepad::notes.size(), 2) << "the store holds two uses";

    GameManager::SetState(GameState::Paused);
    RunFor(5);
    EXPECT_FALSE(Slot().HasCharge());
    GameManager::SetState(GameState::Active);
    // Two uses at 3 seconds each make 6, enough to fill the store from empty. The 5 seconds spent
    // paused must not count.
    RunFor(6);
    EXPECT_FLOAT_EQ(Slot().Fullness(), 1);

    Stroke("H", 2);
    EXPECT_EQ(Notepad::notes.size(), 3) << "holding does not repeat";
}

TEST_F(AbilityCooldownTest, GoesOnRechargingWhileItsButtonIsSwappedOut) {
    StartWith("cooldown: 1");
    Stroke("Space");
    auto& buttons = The<InteractiveButtonController>("Controls Panel");
    buttons.ShowInteractive(true);
    RunFor(1);
    buttons.ShowInteractive(false);
    RunFrames(2);
    Stroke("Space");
    EXPECT_EQ(Notepad::notes.size(), 2);
    EXPECT_FALSE(Named("Secondary").IsActive()) << "a slot without an ability stays hidden";
}

TEST_F(AbilityCooldownTest, AFriendSlowsBothSlotsAndItsButtonHandsItControl) {
    withFriend = true;
    StartWith("cooldown: 3");
    // 3 seconds times 1.9 is 5.7, for the main fish's slot and the friend's alike.
    EXPECT_FLOAT_EQ(Slot().GetCooldown(), 5.7f);
    EXPECT_FLOAT_EQ(Slot("Friend primary").GetCooldown(), 5.7f);
    Stroke("Q");
    Stroke("Space");
    EXPECT_EQ(Notepad::notes, (Notes{"friend", "main"}));
}

TEST_F(AbilityCooldownTest, AToggleLocksTheOtherFishAndEndsEmptyByTimeOrByAPress) {
    withFriend = true;
    StartWith("cooldown: 1, hasToggle: true, toggleCooldown: 2");
    Stroke("Q");
    Stroke("Space");
    EXPECT_EQ(Notepad::notes, Notes{"friend"});
    // Nothing is pressed here: the toggle has to run out by its own time, and it leaves the slot
    // with no charge.
    ASSERT_TRUE(RunUntil([] { return !Slot("Friend primary").IsToggledOn(); }, 2));
    EXPECT_EQ(Slot("Friend primary").Charge(), 0);

    RunFrames(2);
    Stroke("Space");
    EXPECT_FALSE(The<TouchButton>("Friend primary").IsEnabled());
    RunFor(0.4f);
    Stroke("Space");
    EXPECT_EQ(Notepad::notes, (Notes{"friend", "end", "main", "end"}));
    EXPECT_LT(Slot().Charge(), 0.1f);
    EXPECT_TRUE(The<TouchButton>("Friend primary").IsEnabled());
}

TEST_F(AbilityCooldownTest, ASlotWhoseRankHasNoAbilityDoesNothing) {
    StartWith("cooldown: 1");
    CharacterManager::Instance().GetActiveCharacter().AddPassiveStat(StatType::Primary);
    // The HUD is started again so that its slots are set up with the raised rank, for which the
    // single ability listed has nothing to offer.
    StartHud();
    EXPECT_FALSE(Slot().IsActive());
    RunFor(2);
    Stroke("Space");
    EXPECT_TRUE(Notepad::notes.empty());
}

TEST_F(AbilityCooldownTest, AConditionSwitchesAToggleWithoutFiringIt) {
    StartWith("hasToggle: true, hasToggleCondition: true");
    Notepad::condition = true;
    RunFrames(2);
    EXPECT_TRUE(Slot().IsToggledOn());
    Notepad::condition = false;
    RunFrames(1);
    EXPECT_FALSE(Slot().IsToggledOn());
    // Turning on by the condition leaves no note, while turning off still ends the ability, hence
    // a lone "end".
    EXPECT_EQ(Notepad::notes, Notes{"end"});
}

}  // namespace

}  // namespace kelvarra
