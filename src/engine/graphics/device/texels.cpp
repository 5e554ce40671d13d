#include "engine/graphics/device/texels.h"

#include "engine/graphics/device/surface.h"
#include "engine/graphics/text/typeface.h"
#include "engine/log.h"

namespace kelvarra {
namespace {

/// Half a texel of the smallest mipmap, which is as far as filtering reaches.
constexpr int kFrame = Texels::kAlignment / 2;
constexpr int kSmallestHalvedArea = 96 * 96;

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

glm::ivec2 FramedSize(glm::ivec2 pictureSize) {
    return (pictureSize + 2 * kFrame + Texels::kAlignment - 1) & -Texels::kAlignment;
}

/// From a first level of `FramedSize` with the picture at `kFrame` from its top left.
Texels Framed(Bitmap first, glm::ivec2 pictureSize, Vec2 contentSize, Detail detail) {
    first.RepeatEdges(glm::ivec2(kFrame), pictureSize);
    return WithMipmaps(std::move(first), {Vec2(kFrame), Vec2(kFrame) + contentSize}, detail);
}

Texels Framed(const Bitmap& bitmap, Vec2 contentSize, Detail detail) {
    const glm::ivec2 size = bitmap.Size();
    return Framed(bitmap.Cropped(glm::ivec2(-kFrame), FramedSize(size)), size, contentSize, detail);
}

struct FilePixels {
    Bitmap bitmap;
    glm::ivec2 size;
    bool isHalved;
};

/// Halved, or else in full and, unless it repeats, read straight into its frame.
FilePixels ReadFile(const Picture& picture, Detail detail) {
    const PngFile file(picture.file);
    const glm::ivec2 size = file.Size();
    // An odd row or column of a picture that repeats would not meet its neighbour once halved.
    const bool isHalved = detail == Detail::Half && size.x * size.y >= kSmallestHalvedArea &&
                          (!picture.repeats || size % 2 == glm::ivec2(0));
    if (isHalved) return {file.PremultipliedHalf(), size, true};
    if (picture.repeats) return {file.PremultipliedIn({0, 0}, size), size, false};
    return {file.PremultipliedIn(glm::ivec2(kFrame), FramedSize(size)), size, false};
}

}  // namespace

Texels Texels::Decode(const Picture& picture, Detail detail) {
    if (picture.glyph) {
        const Bitmap letter = Typeface::Of(picture.glyph->font).Rasterise(*picture.glyph);
        return Framed(letter, letter.Size(), Detail::Full);
    }
    try {
        // The file is gone before the mipmaps are made, so that the picture is never held three times over.
        auto [bitmap, size, isHalved] = ReadFile(picture, detail);
        if (picture.repeats) {
            // Sharpening would mark the seams.
            Texels texels = Repeating(std::move(bitmap));
            texels.detail = isHalved ? Detail::Half : Detail::Full;
            return texels;
        }
        // A halved picture is shown at about a texel to a pixel, where filtering softens it the most.
        if (isHalved) return Framed(bitmap.Sharpened(), Vec2(size) / 2.f, Detail::Half);
        return Framed(std::move(bitmap), size, size, Detail::Full);
    } catch (const std::runtime_error& error) {
        Log::Error("{}", error.what());
        return Framed(Bitmap({1, 1}, {255, 0, 255, 255}), Vec2(1), Detail::Full);
    }
}

Texels Texels::White() {
    return Framed(Bitmap({1, 1}, Bitmap::Pixel(255)), Vec2(0), Detail::Full);
}

}  // namespace kelvarra
