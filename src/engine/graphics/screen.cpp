/*
 * Holds the picture's size in the engine's Screen, at least 1 pixel a side so that the canvas
 * scale stays above zero.
 */
#include "engine/graphics/screen.h"

#include "engine/engine.h"

namespace kelvarra {

Vec2 Screen::Size() {
    return Engine::Get<Screen>().size_;
}

void Screen::SetSize(Vec2 pixels) {
    Engine::Get<Screen>().size_ = glm::max(pixels, 1.f);
}

}  // namespace kelvarra
