/*
 * Puts temporary values on a body's gravity and releases them in various orders. The newest hold
 * decides, the last one to end brings back the starting value of 1, and a value written by other
 * code wins over both.
 */
#include "engine/scene/hold.h"

#include "engine/physics/rigid_body.h"
#include "support/engine_test.h"

namespace kelvarra {
namespace {

class HoldTest : public EngineTest {
protected:
    void SetUp() override { StartScene("[{name: Stone, RigidBody: {gravityScale: 1}}]"); }

    static RigidBody& Stone() { return The<RigidBody>("Stone"); }
    static Hold Gravity(float value) { return Hold::Field(Stone(), &RigidBody::gravityScale, value); }
};

TEST_F(HoldTest, TheNewestDecidesAndTheLastToEndRestores) {
    Hold first = Gravity(2);
    Hold second = Gravity(3);
    Hold third = Gravity(4);
    // Releasing a hold that lies beneath a newer one changes nothing yet.
    first.Release();
    EXPECT_EQ(Stone().gravityScale, 4);
    third.Release();
    EXPECT_EQ(Stone().gravityScale, 3);
    // The new hold exists before the assignment ends the old one, so the value must stay 5
    // throughout the swap.
    second = Gravity(5);
    EXPECT_EQ(Stone().gravityScale, 5);
    second.Release();
    EXPECT_EQ(Stone().gravityScale, 1);
}

TEST_F(HoldTest, AValueWrittenMeanwhileStays) {
    Hold held = Gravity(2);
    Stone().gravityScale = 7;
    held.Release();
    EXPECT_EQ(Stone().gravityScale, 7);

    held = Gravity(2);
    Stone().gravityScale = 8;
    // A later hold must return to the written 8, not to the 2 of the older hold.
    Gravity(3).Release();
    held.Release();
    EXPECT_EQ(Stone().gravityScale, 8);
}

TEST_F(HoldTest, NothingIsUndoneOnADestroyedTarget) {
    bool undone = false;
    Hold held = Gravity(2) + Hold::Undoing(Stone(), [&] { undone = true; });
    Stone().Object().Destroy();
    RunFrames(1);
    held.Release();
    EXPECT_FALSE(undone);
}

}  // namespace
}  // namespace kelvarra
