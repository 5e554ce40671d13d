#include "engine/graphics/device/bitmap.h"

#include <algorithm>
#include <stdexcept>

#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/graphics/device/surface.h"

namespace kelvarra {

Bitmap ToBitmap(SDL_Surface& surface) {
    // Converted straight into the bitmap: a converted copy on the way would hold the whole picture once more. What a
    // colour key hides comes out as transparent black.
    Bitmap bitmap({surface.w, surface.h});
    const Surface into(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.Data(), surface.w, surface.h, 32,
                                                          surface.w * sizeof(Bitmap::Pixel), SDL_PIXELFORMAT_RGBA32));
    if (!into || SDL_SetSurfaceBlendMode(&surface, SDL_BLENDMODE_NONE) != 0 ||
        SDL_BlitSurface(&surface, nullptr, into.get(), nullptr) != 0) {
        throw std::runtime_error(SDL_GetError());
    }
    return bitmap;
}

Bitmap Bitmap::LoadPng(const std::filesystem::path& file) {
    // The library sets itself up on first use, which two threads must not do at once.
    [[maybe_unused]] static const int formats = IMG_Init(IMG_INIT_PNG);
    const Surface surface(IMG_Load(file.c_str()));
    if (!surface) throw std::runtime_error(fmt::format("cannot read {}: {}", file.string(), IMG_GetError()));
    return ToBitmap(*surface);
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(Data()), size_.x, size_.y, 32,
                                                             size_.x * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), IMG_GetError()));
    }
}

Bitmap Bitmap::Premultiplied() && {
    for (Pixel& pixel : pixels_) {
        if (pixel.a < 255) pixel = Pixel((glm::ivec3(pixel) * int{pixel.a} + 127) / 255, pixel.a);
    }
    return std::move(*this);
}

Bitmap Bitmap::UpsideDown() && {
    for (int y = 0; y < size_.y / 2; ++y) std::swap_ranges(&At(0, y), &At(0, y) + size_.x, &At(0, size_.y - 1 - y));
    return std::move(*this);
}

Bitmap Bitmap::Halved() const {
    Bitmap half((size_ + 1) / 2);
    for (int y = 0; y < half.size_.y; ++y) {
        const Pixel* upper = &At(0, 2 * y);
        const Pixel* lower = &At(0, std::min(2 * y + 1, size_.y - 1));
        for (int x = 0; x < half.size_.x; ++x) {
            const int left = 2 * x;
            const int right = std::min(left + 1, size_.x - 1);
            using Sum = glm::u16vec4;
            half.At(x, y) =
                (Sum(upper[left]) + Sum(upper[right]) + Sum(lower[left]) + Sum(lower[right]) + Sum(2)) / Sum(4);
        }
    }
    return half;
}

Bitmap Bitmap::Sharpened() const {
    constexpr int kGentleness = 8;
    using Sum = glm::ivec4;
    Bitmap result = *this;
    for (int y = 1; y + 1 < size_.y; ++y) {
        for (int x = 1; x + 1 < size_.x; ++x) {
            const Sum own = At(x, y);
            if (own.a == 0) continue;
            const Sum around = Sum(At(x - 1, y)) + Sum(At(x + 1, y)) + Sum(At(x, y - 1)) + Sum(At(x, y + 1));
            const Sum sharp = own + (own * 4 - around) / kGentleness;
            result.At(x, y) = glm::clamp(sharp, 0, std::clamp(sharp.a, 0, 255));
        }
    }
    return result;
}

Bitmap Bitmap::Extended(glm::ivec2 topLeft, glm::ivec2 size) const {
    Bitmap result(size);
    for (int y = 0; y < size.y; ++y) {
        const Pixel* row = &At(0, std::clamp(topLeft.y + y, 0, size_.y - 1));
        for (int x = 0; x < size.x; ++x) result.At(x, y) = row[std::clamp(topLeft.x + x, 0, size_.x - 1)];
    }
    return result;
}

Bitmap Bitmap::Cropped(glm::ivec2 topLeft, glm::ivec2 size) const {
    Bitmap result(size);
    const glm::ivec2 first = glm::max(topLeft, 0);
    const glm::ivec2 last = glm::min(topLeft + size, size_);
    for (int y = first.y; y < last.y; ++y) {
        for (int x = first.x; x < last.x; ++x) result.At(x - topLeft.x, y - topLeft.y) = At(x, y);
    }
    return result;
}

}  // namespace kelvarra
