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
    /// Premultiplied; `halved`, at half the size rounded up, made without the whole picture in memory twice.
    Bitmap Premultiplied(bool halved) const;

private:
    Surface surface_;
};

}  // namespace kelvarra
