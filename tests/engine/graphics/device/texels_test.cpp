#include "engine/graphics/device/texels.h"

#include "engine/graphics/sprite.h"

namespace kelvarra {
namespace {

TEST(Texels, HalvesWhatRepeatsOnlyWhereItsEdgesStillMeet) {
    Picture even = *Sprite::Load("tests/checks").SourcePicture();
    even.repeats = true;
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

}  // namespace
}  // namespace kelvarra
