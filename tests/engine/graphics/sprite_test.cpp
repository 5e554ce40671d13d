/*
 * Loads one sheet whole and by a named part, and checks sizes, the pivot and the errors of failed
 * loads.
 */
#include "engine/graphics/sprite.h"

namespace kelvarra {
namespace {

TEST(Sprite, IsMeasuredInWorldUnitsAboutItsPivot) {
    const Sprite whole = Sprite::Load("tests/arm");
    // The 100 by 40 canvas spans 10 by 4 units, ten to the unit.
    EXPECT_EQ(whole.LocalBounds(), (Bounds{{-1, -2}, {9, 2}}));
    EXPECT_EQ(whole.CanvasSize(), Vec2(100, 40));
    EXPECT_EQ(whole.Slice(), (SliceBorders{1, 2, 3, 4}));

    const Sprite hand = Sprite::Load("tests/arm#hand");
    EXPECT_EQ(hand.Name(), "tests/arm#hand");
    const Bounds ink{{0, -1}, {2, 1}};
    // The intersection equals the ink only when the bounds contain it, so loose trimming passes.
    EXPECT_EQ(hand.LocalBounds().Intersection(ink), ink) << "trimming cut into the part";
    EXPECT_LT(hand.Size().x, 3) << "the part was not trimmed";
}

TEST(Sprite, NamesWhatIsMissing) {
    using testing::HasSubstr, testing::ThrowsMessage;
    EXPECT_THAT([] { Sprite::Load("tests/leg"); }, ThrowsMessage<ArtError>(HasSubstr("tests/leg")));
    EXPECT_THAT([] { Sprite::Load("tests/arm#elbow"); }, ThrowsMessage<ArtError>(HasSubstr("elbow")));
}

}  // namespace
}  // namespace kelvarra
