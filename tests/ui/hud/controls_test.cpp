/*
 * Checks how the on-screen controls follow what the fish is doing: carrying a pearl swaps the
 * buttons, and a conversation takes the controls away until it ends. Both tests build a small
 * scene with StartHud, move objects by setting positions, then run time so that contacts and
 * timers take effect.
 */
#include "engine/ui/ui_element.h"
#include "levels/pickups/pearl.h"
#include "levels/story/dialog.h"
#include "player/input_controller.h"
#include "support/hud_test.h"

namespace kelvarra {

namespace {

using LevelControlsTest = HudTest;

TEST_F(LevelControlsTest, ACarriedPearlSwapsTheButtonsUntilItIsDroppedOrKnockedLoose) {
    StartHud(
        R"(- {name: Prize, at: [0, 30], RigidBody: {}, CircleCollider: {radius: 1}, SpriteRenderer: {sprite: icons/pearl},
   Pearl: {pearlCollider: ., cRigidBody2D: ., spriteRenderer: ., timeUntilAttachable: 1}})");
    auto& pearl = The<Pearl>("Prize");
    // The pearl first waits 30 units away for 1.1 seconds, longer than its timeUntilAttachable of
    // 1, and is then laid on the fish. Without the wait a pearl just dropped would not attach
    // again.
    const auto touchPearl = [&] {
        pearl.Object().SetPosition(Fish().Position() + Vec2(0, 30));
        RunFor(1.1f);
        pearl.Object().SetPosition(Fish().Position());
        RunFor(0.2f);
    };

    touchPearl();
    EXPECT_TRUE(Named("Action").IsActive());
    EXPECT_FALSE(Named("Primary").IsActiveSelf());
    Stroke("F", 0.3f);
    EXPECT_FALSE(pearl.IsAttached());
    EXPECT_TRUE(Named("Primary").IsActiveSelf());

    touchPearl();
    // The checks after the hit would also hold for a pearl that never attached, so the test stops
    // here if it did not.
    ASSERT_TRUE(pearl.IsAttached());
    Fish().playerLife->TakeDamage(Hazard(1), true);
    EXPECT_FALSE(Fish().pearl);
    EXPECT_FALSE(Named("Action").IsActive());
}

TEST_F(LevelControlsTest, SkippingEndsTheConversationInProgressAndGivesTheControlsBack) {
    StartHud(R"(- {use: test/dummy, at: [20, 0]}
- each: [{name: Later, at: [0, 90]}, {name: Now, at: [0, 30]}]
  CircleCollider: {radius: 3, trigger: true}
  Dialog: {ai: dummy, isReady: true, bubblePosition: ., exclamationMark: ./Mark, bubbleExpressions: ./Bubble}
  children: [{name: Mark}, {name: Bubble, active: false, BubbleExpression: {}}])");
    // This is the spot of Now. Later sits 60 units off, far outside its radius of 3, so one
    // conversation starts.
    Fish().Object().SetPosition({0, 30});
    RunFor(1.5f);
    EXPECT_TRUE(Named("Now/Bubble").IsActive());
    EXPECT_FALSE(Fish().inputController->IsEnabled());
    EXPECT_FALSE(The<UiElement>("Controls Panel").IsVisible());

    Stroke("Return");
    EXPECT_FALSE(The<Dialog>("Now").IsTalking());
    EXPECT_TRUE(Fish().inputController->IsEnabled());
    EXPECT_TRUE(The<UiElement>("Controls Panel").IsVisible());
    Fish().Object().SetPosition({0, 90});
    RunFor(0.2f);
    EXPECT_TRUE(The<Dialog>("Later").IsTalking());
}

}  // namespace

}  // namespace kelvarra
