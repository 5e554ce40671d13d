#pragma once

#include <memory>

#include <SDL_surface.h>

#include "engine/graphics/device/bitmap.h"

namespace kelvarra {

struct FreeSurface {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

Bitmap ToBitmap(SDL_Surface& surface);

}  // namespace kelvarra
