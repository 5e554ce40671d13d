#pragma once

#include <filesystem>
#include <vector>

#include <glm/gtc/type_precision.hpp>
#include <glm/vec2.hpp>

#include "engine/graphics/device/heap.h"

namespace kelvarra {

/// RGBA pixels in memory, row by row from the top.
class Bitmap {
public:
    using Pixel = glm::u8vec4;

    Bitmap() = default;
    explicit Bitmap(glm::ivec2 size, Pixel fill = Pixel(0)) : size_(size), pixels_(size.x * size.y, fill) {}

    /// Throws std::runtime_error, like `SavePng`.
    static Bitmap LoadPng(const std::filesystem::path& file);
    void SavePng(const std::filesystem::path& file) const;

    glm::ivec2 Size() const { return size_; }
    size_t ByteCount() const { return pixels_.size() * sizeof(Pixel); }
    Pixel* Data() { return pixels_.data(); }
    const Pixel* Data() const { return pixels_.data(); }
    Pixel& At(int x, int y) { return pixels_[y * size_.x + x]; }
    const Pixel& At(int x, int y) const { return pixels_[y * size_.x + x]; }

    Bitmap Premultiplied() &&;
    Bitmap UpsideDown() &&;
    /// Half the size, rounded up.
    Bitmap Halved() const;
    /// Each pixel pushed away from its four neighbours; for premultiplied pixels.
    Bitmap Sharpened() const;
    /// Fills what lies round the rectangle, which must be inside, with the nearest of its pixels.
    void RepeatEdges(glm::ivec2 topLeft, glm::ivec2 size);
    /// The rectangle may reach outside, where it is clear.
    Bitmap Cropped(glm::ivec2 topLeft, glm::ivec2 size) const;

    bool operator==(const Bitmap&) const = default;

private:
    glm::ivec2 size_{0};
    std::vector<Pixel, BlockAllocator<Pixel>> pixels_;
};

}  // namespace kelvarra
