#include "engine/graphics/device/texture_store.h"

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

}  // namespace
}  // namespace kelvarra
