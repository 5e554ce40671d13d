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
    // The first texture and one page after it: the parts of the first are emptied and filled again.
    EXPECT_LT(most, 50 << 20);
    EXPECT_TRUE(std::ranges::any_of(passing, [&](const Picture& picture) { return !store.Find(picture); }));
}

TEST(TextureStore, EmptiesAPageStillDrawnFromRatherThanStartAfresh) {
    const Window window({.offscreen = true});
    TextureStore store;
    const Picture& fish = *Sprite::Load("tests/fish").SourcePicture();
    // As a view sweeps across a large scene, each picture is in sight for a few frames, and a few of them stay, spread
    // over the pages, so that each page is still drawn from when they outgrow their budget.
    const std::vector<Picture> passing(300, fish);
    std::vector<TextureStore::Need> kept;
    std::vector<TextureStore::Need> lastDrawn;
    size_t most = 0;
    for (size_t i = 0; i < passing.size(); ++i) {
        std::vector<TextureStore::Need> needs = kept;
        needs.push_back({&passing[i], Detail::Full});
        for (int frame = 0; frame < 4; ++frame) {
            store.BeginFrame(720);
            for (const TextureStore::Need& need : lastDrawn) {
                ASSERT_TRUE(store.Find(*need.picture)) << "started afresh at picture " << i;
            }
            store.Provide(needs, true);
            lastDrawn = needs;
            most = std::max(most, store.ByteCount());
        }
        if (i >= 40 && i <= 80 && i % 7 == 0) kept.push_back(needs.back());
    }
    EXPECT_LT(most, 50 << 20);
}

TEST(TextureStore, PacksAPartOfTheFirstTextureAgainAndKeepsWhatIsInSightWhole) {
    const Window window({.offscreen = true});
    TextureStore store;
    // Large letters pass through the view one by one, while a few stay in sight. Those are spread over the parts of the
    // first texture, so that none goes undrawn: room is made by packing one again with what is in sight.
    const auto letter = [](int i) {
        return Picture{.glyph = GlyphShape{.character = static_cast<char32_t>(U'A' + i % 26), .size = 150 + i / 26}};
    };
    std::deque<Picture> passing;
    std::vector<const Picture*> kept;
    size_t most = 0;
    for (int i = 0; i < 600; ++i) {
        const Picture& picture = passing.emplace_back(letter(i));
        std::vector<TextureStore::Need> needs{{&picture, Detail::Full}};
        for (const Picture* each : kept) needs.push_back({each, Detail::Full});
        for (int frame = 0; frame < 5; ++frame) {
            store.BeginFrame(720);
            store.Provide(needs, true);
            most = std::max(most, store.ByteCount());
        }
        if (i % 40 == 20) kept.push_back(&picture);
    }
    EXPECT_LT(most, 50 << 20);
    for (const Picture* each : kept) {
        const TextureStore::Slot& slot = *store.Find(*each);
        const Vec2 size = slot.texture->Size();
        const glm::ivec2 topLeft = glm::round(Vec2(slot.origin.x, slot.origin.y + slot.extent.y) * size);
        const glm::ivec2 content = glm::round(glm::abs(slot.extent) * size);
        const Texels texels = Texels::Decode(*each, Detail::Full);
        EXPECT_EQ(GlTextureReader(*slot.texture, 0).Read(topLeft, content),
                  texels.levels.front().Cropped(glm::ivec2(texels.content.min), content))
            << "the letter " << static_cast<char>(each->glyph->character) << " of size " << each->glyph->size;
    }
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
