#pragma once

#include <filesystem>
#include <memory>

#include <SDL_surface.h>

#include "engine/graphics/device/bitmap.h"

namespace kelvarra {

struct FreeSurface {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

Bitmap ToBitmap(SDL_Surface& surface);

/// A picture file as it is read, whose size can decide how it becomes a bitmap.
class PngFile {
public:
    /// Throws std::runtime_error.
    explicit PngFile(const std::filesystem::path& file);

    glm::ivec2 Size() const { return {surface_->w, surface_->h}; }
    SDL_Surface& SdlSurface() const { return *surface_; }
    /// Premultiplied, at `at` in a clear bitmap of `size`.
    Bitmap PremultipliedIn(glm::ivec2 at, glm::ivec2 size) const;
    /// Premultiplied at half the size, rounded up, and made two rows at a time: the whole picture is never held in
    /// memory twice.
    Bitmap PremultipliedHalf() const;

private:
    Surface surface_;
};

}  // namespace kelvarra
