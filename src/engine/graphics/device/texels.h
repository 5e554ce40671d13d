#pragma once

#include <vector>

#include "engine/graphics/device/bitmap.h"
#include "engine/graphics/picture.h"
#include "engine/math/geometry.h"

namespace kelvarra {

/// Pictures are made for screens twice as fine as 720p, so a quarter of the memory is often enough.
enum class Detail { Half, Full };

/// A picture ready for the device: premultiplied, framed so that its neighbours in a page do not bleed into it, and
/// with its mipmaps. One that repeats has a texture of its own, and is neither framed nor aligned.
struct Texels {
    /// Of a picture in a page; one that repeats has them all.
    static constexpr int kLevels = 4;
    /// Sizes and places in a page are multiples of this, so that they are whole in every mipmap.
    static constexpr int kAlignment = 1 << (kLevels - 1);

    std::vector<Bitmap> levels;
    /// The picture within the first level, in texels from the top left.
    Bounds content;
    Detail detail = Detail::Full;

    /// A picture that cannot be read is reported and comes out magenta.
    static Texels Decode(const Picture& picture, Detail detail);
    static Texels White();

    glm::ivec2 Size() const { return levels.front().Size(); }
    size_t ByteCount() const { return levels.front().ByteCount() * 4 / 3; }
};

}  // namespace kelvarra
