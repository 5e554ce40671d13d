#include "engine/graphics/device/texels.h"

#include "engine/graphics/text/typeface.h"
#include "engine/log.h"

namespace kelvarra {
namespace {

/// Half a texel of the smallest mipmap, which is as far as filtering reaches.
constexpr int kFrame = Texels::kAlignment / 2;
constexpr int kSmallestHalvedArea = 96 * 96;

Bitmap ReadPixels(const Picture& picture) {
    if (picture.glyph) return Typeface::Of(picture.glyph->font).Rasterise(*picture.glyph);
    try {
        return Bitmap::LoadPng(picture.file).Premultiplied();
    } catch (const std::runtime_error& error) {
        Log::Error("{}", error.what());
        return Bitmap({1, 1}, {255, 0, 255, 255});
    }
}

Texels WithMipmaps(Bitmap first, const Bounds& content, Detail detail) {
    Texels texels{.content = content, .detail = detail};
    texels.levels.push_back(std::move(first));
    while (texels.levels.size() < Texels::kLevels) texels.levels.push_back(texels.levels.back().Halved());
    return texels;
}

/// Down to a single texel, in the sizes that the device gives the mipmaps of a texture. Made here rather than by the
/// device, whose way of making them takes the main thread long the first time.
Texels Repeating(Bitmap bitmap) {
    Texels texels{.content = {Vec2(0), Vec2(bitmap.Size())}};
    texels.levels.push_back(std::move(bitmap));
    while (glm::any(glm::greaterThan(texels.levels.back().Size(), glm::ivec2(1)))) {
        const Bitmap& last = texels.levels.back();
        texels.levels.push_back(last.Halved().Cropped({0, 0}, glm::max(last.Size() / 2, 1)));
    }
    return texels;
}

Texels Framed(const Bitmap& bitmap, Vec2 contentSize, Detail detail) {
    const glm::ivec2 size = (bitmap.Size() + 2 * kFrame + Texels::kAlignment - 1) & -Texels::kAlignment;
    return WithMipmaps(bitmap.Extended(glm::ivec2(-kFrame), size), {Vec2(kFrame), Vec2(kFrame) + contentSize}, detail);
}

}  // namespace

Texels Texels::Decode(const Picture& picture, Detail detail) {
    Bitmap bitmap = ReadPixels(picture);
    const Vec2 size = bitmap.Size();
    const bool isHalved = detail == Detail::Half && !picture.glyph && size.x * size.y >= kSmallestHalvedArea;
    if (picture.repeats) {
        // An odd row or column would not meet its neighbour once halved, and sharpening would mark the seams.
        const bool halves = isHalved && bitmap.Size() % 2 == glm::ivec2(0);
        Texels texels = Repeating(halves ? bitmap.Halved() : std::move(bitmap));
        texels.detail = halves ? Detail::Half : Detail::Full;
        return texels;
    }
    if (!isHalved) {
        return Framed(bitmap, size, Detail::Full);
    }
    // It will be shown at about a texel to a pixel, where filtering softens it the most. The whole picture goes
    // before the half is framed.
    bitmap = bitmap.Halved().Sharpened();
    return Framed(bitmap, size / 2.f, Detail::Half);
}

Texels Texels::White() {
    return Framed(Bitmap({1, 1}, Bitmap::Pixel(255)), Vec2(0), Detail::Full);
}

}  // namespace kelvarra
