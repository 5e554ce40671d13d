/*
 * Reads, writes and reshapes pictures in memory, with SDL handling the PNG format. PngFile holds a
 * decoded surface, and Convert copies its rows into surfaces laid over a Bitmap's own pixels. When
 * a file is halved, colours are premultiplied by alpha before they are averaged, since otherwise
 * the colour of clear pixels would show at the edges. Failures to read, convert or write are
 * thrown as runtime errors.
 */
#include "engine/graphics/device/bitmap.h"

#include <algorithm>
#include <span>
#include <stdexcept>

#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/graphics/device/surface.h"

namespace kelvarra {
namespace {

using Pixel = Bitmap::Pixel;

void Premultiply(std::span<Pixel> pixels) {
    for (Pixel& pixel : pixels) {
        // Adding 127 rounds to the nearest: 201 at alpha 128 is 100.9 and becomes 101. Opaque
        // pixels would not change.
        if (pixel.a < 255) pixel = Pixel((glm::ivec3(pixel) * int{pixel.a} + 127) / 255, pixel.a);
    }
}

/// Each pixel of `half` is the mean of two of each row, the last repeated where the rows are odd.
void HalveRows(const Pixel* upper, const Pixel* lower, int width, std::span<Pixel> half) {
    for (int x = 0; x < std::ssize(half); ++x) {
        const int left = 2 * x;
        const int right = std::min(left + 1, width - 1);
        using Sum = glm::u16vec4;
        // Four bytes add up to as much as 1020, which needs 16 bits; the 2 rounds, so 0, 0, 255
        // and 255 give 128.
        half[x] = (Sum(upper[left]) + Sum(upper[right]) + Sum(lower[left]) + Sum(lower[right]) + Sum(2)) / Sum(4);
    }
}

/// An SDL surface over the bitmap's pixels, or null if SDL cannot make one.
Surface SurfaceOver(const Bitmap& bitmap) {
    // The surface borrows the pixels, so the bitmap must outlive it and keep its storage.
    const glm::ivec2 size = bitmap.Size();
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.Data()), size.x, size.y, 32,
                                                      size.x * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32));
}

/// Converts rows of `from`, from `top`, into `into` at `at`, as many as fit. What a colour key hides is left as it
/// was, which should be clear.
void Convert(SDL_Surface& from, int top, const Surface& into, glm::ivec2 at = {0, 0}) {
    if (!into) throw std::runtime_error(SDL_GetError());
    SDL_Rect rows{0, top, from.w, into->h - at.y};
    SDL_Rect place{at.x, at.y, 0, 0};
    // Without blending, alpha is copied as it is instead of the picture being laid over the
    // destination.
    if (SDL_SetSurfaceBlendMode(&from, SDL_BLENDMODE_NONE) != 0 ||
        SDL_BlitSurface(&from, &rows, into.get(), &place) != 0) {
        throw std::runtime_error(SDL_GetError());
    }
}

}  // namespace

Bitmap ToBitmap(SDL_Surface& surface) {
    // Converted straight into the bitmap: a converted copy on the way would hold the whole picture once more.
    Bitmap bitmap({surface.w, surface.h});
    Convert(surface, 0, SurfaceOver(bitmap));
    return bitmap;
}

PngFile::PngFile(const std::filesystem::path& file) {
    // The library sets itself up on first use, which two threads must not do at once.
    [[maybe_unused]] static const int formats = IMG_Init(IMG_INIT_PNG);
    surface_.reset(IMG_Load(file.c_str()));
    if (!surface_) throw std::runtime_error(fmt::format("cannot read {}: {}", file.string(), IMG_GetError()));
}

Bitmap PngFile::PremultipliedIn(glm::ivec2 at, glm::ivec2 size) const {
    Bitmap bitmap(size);
    Convert(*surface_, 0, SurfaceOver(bitmap), at);
    return std::move(bitmap).Premultiplied();
}

Bitmap PngFile::PremultipliedHalf() const {
    const glm::ivec2 size = Size();
    Bitmap half((size + 1) / 2);
    Bitmap pair({size.x, 2});
    const Surface pairSurface = SurfaceOver(pair);
    const std::span<Pixel> pairPixels(pair.Data(), pair.Data() + 2 * size.x);
    for (int y = 0; y < half.Size().y; ++y) {
        // Pixels hidden by a colour key are not written, so those of the previous pair would show
        // through.
        std::ranges::fill(pairPixels, Pixel(0));
        Convert(*surface_, 2 * y, pairSurface);
        // With an odd height the last pair has one row: of 5 rows, y = 2 reads row 4 alone.
        // Repeating it keeps the result from fading into the cleared row.
        if (2 * y + 1 == size.y) std::copy_n(&pair.At(0, 0), size.x, &pair.At(0, 1));
        Premultiply(pairPixels);
        HalveRows(&pair.At(0, 0), &pair.At(0, 1), size.x, {&half.At(0, y), &half.At(0, y) + half.Size().x});
    }
    return half;
}

Bitmap Bitmap::LoadPng(const std::filesystem::path& file) {
    return ToBitmap(PngFile(file).SdlSurface());
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    const Surface surface = SurfaceOver(*this);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), IMG_GetError()));
    }
}

Bitmap Bitmap::Premultiplied() && {
    // Works in place; running it on pixels that are already premultiplied would darken them again.
    Premultiply(pixels_);
    return std::move(*this);
}

Bitmap Bitmap::UpsideDown() && {
    for (int y = 0; y < size_.y / 2; ++y) std::swap_ranges(&At(0, y), &At(0, y) + size_.x, &At(0, size_.y - 1 - y));
    return std::move(*this);
}

Bitmap Bitmap::Halved() const {
    Bitmap half((size_ + 1) / 2);
    for (int y = 0; y < half.size_.y; ++y) {
        HalveRows(&At(0, 2 * y), &At(0, std::min(2 * y + 1, size_.y - 1)), size_.x,
                  {&half.At(0, y), &half.At(0, y) + half.size_.x});
    }
    return half;
}

Bitmap Bitmap::Sharpened() const {
    constexpr int kGentleness = 8;
    using Sum = glm::ivec4;
    // Neighbours are read from the unchanged picture, not from pixels already sharpened.
    Bitmap result = *this;
    for (int y = 1; y + 1 < size_.y; ++y) {
        for (int x = 1; x + 1 < size_.x; ++x) {
            const Sum own = At(x, y);
            if (own.a == 0) continue;
            const Sum around = Sum(At(x - 1, y)) + Sum(At(x + 1, y)) + Sum(At(x, y - 1)) + Sum(At(x, y + 1));
            // A value of 100 among four of 80 becomes 100 + 80 / 8 = 110, and flat areas stay as
            // they are.
            const Sum sharp = own + (own * 4 - around) / kGentleness;
            // No colour may exceed its alpha in premultiplied pixels, so alpha is limited first
            // and then bounds the rest.
            result.At(x, y) = glm::clamp(sharp, 0, std::clamp(sharp.a, 0, 255));
        }
    }
    return result;
}

void Bitmap::RepeatEdges(glm::ivec2 topLeft, glm::ivec2 size) {
    const glm::ivec2 last = topLeft + size - 1;
    for (int y = topLeft.y; y <= last.y; ++y) {
        std::fill(&At(0, y), &At(topLeft.x, y), At(topLeft.x, y));
        std::fill(&At(last.x + 1, y), &At(0, y) + size_.x, At(last.x, y));
    }
    // Rows are copied whole after their sides are filled, which also fills the corners from the
    // rectangle's corner pixels.
    for (int y = 0; y < topLeft.y; ++y) std::copy_n(&At(0, topLeft.y), size_.x, &At(0, y));
    for (int y = last.y + 1; y < size_.y; ++y) std::copy_n(&At(0, last.y), size_.x, &At(0, y));
}

Bitmap Bitmap::Cropped(glm::ivec2 topLeft, glm::ivec2 size) const {
    Bitmap result(size);
    // The part outside the picture is skipped: a crop of 4 columns from -2 puts columns 0 and 1 at
    // 2 and 3.
    const glm::ivec2 first = glm::max(topLeft, 0);
    const glm::ivec2 last = glm::min(topLeft + size, size_);
    for (int y = first.y; y < last.y; ++y) {
        for (int x = first.x; x < last.x; ++x) result.At(x - topLeft.x, y - topLeft.y) = At(x, y);
    }
    return result;
}

}  // namespace kelvarra
