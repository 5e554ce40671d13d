#include "engine/graphics/device/texture_store.h"

#include <deque>

#include "engine/graphics/sprite.h"
#include "engine/graphics/window.h"

namespace kelvarra {
namespace {

TEST(TextureStore, MakesRoomFromWhatWentUndrawnTheLongest) {
    const Window window({.offscreen = true});
    TextureStore store;
    const Picture& kept = *Sprite::Load("tests/fish").SourcePicture();
    const std::vector<Picture> passing(150, kept);
    size_t most = 0;
    for (const Picture& picture : passing) {
        store.BeginFrame(720);
        ASSERT_TRUE(&picture == &passing.front() || store.Find(kept)) << "what the last frame drew was let go";
        const TextureStore::Need needs[] = {{&kept, Detail::Full}, {&picture, Detail::Full}};
        store.Provide(needs, true);
        most = std::max(most, store.ByteCount());
    }
    EXPECT_LT(most, 70 << 20);
    EXPECT_TRUE(std::ranges::any_of(passing, [&](const Picture& picture) { return !store.Find(picture); }));
}

TEST(TextureStore, KeepsAFamilyTogetherOnceItOutgrowsItsPage) {
    const Window window({.offscreen = true});
    TextureStore store;
    store.BeginFrame(720);
    const auto provide = [&](const Picture& picture) {
        const TextureStore::Need needs[] = {{&picture, Detail::Full}};
        store.Provide(needs, true);
        return store.Find(picture)->texture;
    };
    const auto letter = [](char32_t character) {
        return Picture{.glyph = GlyphShape{.character = character, .size = 200}};
    };
    // Large letters of one size fill the first page, leaving gaps where a small one would fit.
    std::deque<Picture> letters;
    const GlTexture* firstPage = provide(letters.emplace_back(letter(U'W')));
    const GlTexture* laterPage = firstPage;
    while (laterPage == firstPage) {
        ASSERT_LT(letters.size(), 1000u);
        laterPage = provide(letters.emplace_back(letter(U'W')));
    }
    EXPECT_EQ(provide(letters.emplace_back(letter(U'.'))), laterPage);
}

}  // namespace
}  // namespace kelvarra
