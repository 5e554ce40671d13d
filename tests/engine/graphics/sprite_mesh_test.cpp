/*
 * Poses a jointed arm through named channels, its wave and its spring, and reads the outcome from
 * a ring attached to the hand. The ring's local position shows how bones, parts and attachments
 * combine, without drawing anything. The fixture turns the wave and the spring off, so that the
 * ring rests exactly at (8, 0) until a test moves it.
 */
#include "engine/graphics/sprite_mesh.h"

#include "engine/graphics/graphics.h"
#include "engine/graphics/spring_bone.h"
#include "support/engine_test.h"

namespace kelvarra {
namespace {

class SpriteMeshTest : public EngineTest {
protected:
    SpriteMeshTest() {
        StartScene(R"(
- {name: Eye, Camera: {}}
- name: Arm
  SpriteMesh: {sprite: tests/arm, waveAmplitude: 0}
  SpringBone: {enabled: false}
  children: [{name: Ring, at: [8, 0], PartAttachment: {part: hand}}]
)");
    }

    static SpriteMesh& Arm() { return The<SpriteMesh>("Arm"); }
    static Vec2 Ring() { return Named("Ring").LocalPosition(); }
};

TEST_F(SpriteMeshTest, ChannelsMovePartsBonesAndWhatIsAttached) {
    // The hand turns about (7, 0), one unit short of the ring: turning it by 90 degrees gives (7,
    // 1), and stretching it threefold gives 7 + 3 = 10. The second bone starts at x 3, leaving 5
    // units to swing up.
    const std::tuple<const char*, float, Vec2> cases[] = {
        {"hand.rotation", 90, {7, 1}}, {"hand.offset.y", 2, {8, 2}}, {"hand.scale.x", 3, {10, 0}},
        {"arm.rotation", 90, {0, 8}},  {"arm.bone1", -90, {0, -8}},  {"arm.bone2", 90, {3, 5}},
    };
    for (const auto& [name, value, expected] : cases) {
        float& channel = *Arm().FindChannel(name);
        const float rest = std::exchange(channel, value);
        RunFrames(1);
        EXPECT_LT(glm::distance(Ring(), expected), 0.01f) << name;
        // Put back the old value, or the next case would start from a bent arm.
        channel = rest;
    }
    // Lookup gives null for an unknown part, a bone the part lacks, or a name without a complete
    // channel.
    for (const char* name : {"leg.rotation", "arm.bone3", "hand.bone1", "bone1", "hand", "hand.scale"}) {
        EXPECT_EQ(Arm().FindChannel(name), nullptr) << name;
    }
}

TEST_F(SpriteMeshTest, AHiddenPartShowsWhenItsAlphaIsRaised) {
    const auto partsDrawn = [] {
        DrawList list;
        Graphics::Compose(list);
        return list.Runs().size();
    };
    EXPECT_EQ(partsDrawn(), 2);
    *Arm().FindChannel("badge.alpha") = 1;
    EXPECT_EQ(partsDrawn(), 3);
}

TEST_F(SpriteMeshTest, ChannelsOutliveAChangeOfSprite) {
    // The pointer is kept across both changes of sprite and must still be the channel's address
    // afterwards, so whoever holds one need not look it up again.
    float* channel = Arm().FindChannel("hand.rotation");
    Arm().sprite = Sprite::Load("tests/fish");
    RunFrames(1);
    Arm().sprite = Sprite::Load("tests/arm");
    EXPECT_EQ(Arm().FindChannel("hand.rotation"), channel);
}

TEST_F(SpriteMeshTest, TheWaveSwingsBothWaysAndDoesNotJumpWhenItsSpeedChanges) {
    Arm().waveAmplitude = 10;
    EXPECT_TRUE(RunUntil([] { return Ring().y > 1; }, 1.1f));
    EXPECT_TRUE(RunUntil([] { return Ring().y < -1; }, 1.1f));
    // After 20 seconds, a wave computed as time times speed would leap when the speed changes.
    // Moving under 0.3 in one frame requires the phase to build up step by step.
    RunFor(20);
    const Vec2 before = Ring();
    Arm().waveSpeed = 1.37f;
    RunFrames(1);
    EXPECT_LT(glm::distance(Ring(), before), 0.3f);
}

TEST_F(SpriteMeshTest, ASpringTrailsMotionAndSettlesButIgnoresTurningRound) {
    The<SpringBone>("Arm").SetEnabled(true);
    for (int frame = 0; frame < 20; ++frame) {
        Named("Arm").SetPosition({0, frame * 0.3f});
        RunFrames(1);
    }
    // The arm climbs 0.3 a frame, so the lagging ring hangs below its rest.
    EXPECT_LT(Ring().y, -1);
    RunFor(3);
    EXPECT_NEAR(Ring().y, 0, 0.05f);

    // Mirroring carries the hand across to the other side in one frame, which the spring must not
    // take for motion.
    Named("Arm").SetLocalScale({-1, 1});
    RunFrames(2);
    EXPECT_NEAR(Ring().y, 0, 0.05f);
}

}  // namespace
}  // namespace kelvarra
