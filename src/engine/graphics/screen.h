#pragma once

#include "engine/math/geometry.h"

namespace kelvarra {

/// The size of the picture, which whoever runs the engine gives it, window or not. Screen points are pixels from the
/// bottom left. Canvas points are from the middle, y up, in units such that `kLeastCanvas` just fits the screen.
class Screen {
public:
    static constexpr Vec2 kLeastCanvas{1280, 720};

    static Vec2 Size();
    static void SetSize(Vec2 pixels);

    static float PixelsPerCanvasUnit() { return std::min(Size().x / kLeastCanvas.x, Size().y / kLeastCanvas.y); }
    static Vec2 CanvasSize() { return Size() / PixelsPerCanvasUnit(); }
    static Affine CanvasToScreen() { return Affine::From(Size() / 2.f, 0, Vec2(PixelsPerCanvasUnit())); }

private:
    Vec2 size_ = kLeastCanvas;
};

}  // namespace kelvarra
