/*
 * Decodes pictures into texels and checks the levels, the detail and the pixels that result. One
 * test covers when a repeating picture may be halved. The other writes a PNG of its own and
 * compares two direct ways of reading it, at half size and into a frame, with a bitmap that was
 * loaded whole and premultiplied.
 */
#include "engine/graphics/device/texels.h"

#include "engine/graphics/device/surface.h"
#include "engine/graphics/sprite.h"
#include "support/temp_folder.h"

namespace kelvarra {
namespace {

TEST(Texels, HalvesWhatRepeatsOnlyWhereItsEdgesStillMeet) {
    Picture even = *Sprite::Load("tests/checks").SourcePicture();
    even.repeats = true;
    // One odd side is enough to rule out halving: 264 is even but 365 is not, so a request for
    // half detail yields the full 365 by 264 and reports full detail.
    const Picture odd{.pixels = {365, 264}, .repeats = true, .file = even.file.parent_path() / "fish#body.png"};
    const struct {
        const Picture* picture;
        Detail asked;
        glm::ivec2 size;
        Detail detail;
    } cases[] = {
        {&even, Detail::Half, {64, 64}, Detail::Half},
        {&even, Detail::Full, {128, 128}, Detail::Full},
        {&odd, Detail::Half, {365, 264}, Detail::Full},
    };
    for (const auto& [picture, asked, size, detail] : cases) {
        const Texels texels = Texels::Decode(*picture, asked);
        EXPECT_EQ(texels.levels.front().Size(), size) << picture->file;
        EXPECT_EQ(texels.detail, detail) << picture->file;
        EXPECT_EQ(texels.levels.back().Size(), glm::ivec2(1)) << "a picture that repeats has every mipmap";
    }
}

TEST(Texels, ReadsAPictureIntoItsHalfOrItsFrameAsFromAWholeCopy) {
    // Odd in both sides, so that the last row and column pair with themselves, and partly transparent, since
    // premultiplying comes before the mean.
    const TempFolder folder;
    const std::filesystem::path file = folder.Path() / "odd.png";
    Bitmap drawn({99, 97});
    for (int y = 0; y < drawn.Size().y; ++y) {
        // The colour values fit a byte, as x * 2 reaches 196 and y * 2 reaches 192. The last value
        // is 0 along the first row and column and wraps beyond 255, ending at 9408 % 256 = 192.
        for (int x = 0; x < drawn.Size().x; ++x) drawn.At(x, y) = Bitmap::Pixel(x * 2, y * 2, 255 - x, (x * y) % 256);
    }
    drawn.SavePng(file);
    const Bitmap whole = Bitmap::LoadPng(file).Premultiplied();
    // The comparison is exact, so both ways must round alike, and not merely come close.
    EXPECT_TRUE(PngFile(file).PremultipliedHalf() == whole.Halved());

    // In full detail it is read straight into its frame, whose edge repeats the picture's.
    const Texels framed = Texels::Decode({.pixels = drawn.Size(), .file = file}, Detail::Full);
    const Bounds content = framed.content;
    ASSERT_EQ(content.Size(), Vec2(drawn.Size()));
    const Bitmap& first = framed.levels.front();
    // The picture starts at the content's corner inside the frame, not at (0, 0), so it is cropped
    // from there before comparing.
    EXPECT_TRUE(first.Cropped(glm::ivec2(content.min), drawn.Size()) == whole);
    EXPECT_EQ(first.At(0, 0), whole.At(0, 0));
    // Pixel (98, 96) is the last of the 99 by 97 picture, and the frame's outermost corner must
    // repeat it.
    EXPECT_EQ(first.At(first.Size().x - 1, first.Size().y - 1), whole.At(98, 96));
}

}  // namespace
}  // namespace kelvarra
