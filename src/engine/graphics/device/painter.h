#pragma once

#include <memory>

#include "engine/graphics/device/bitmap.h"

namespace kelvarra {

class DrawList;

/// Paints draw lists with OpenGL ES 3 in as few calls as their textures and clips allow. Needs a Window that
/// outlives it.
class Painter {
public:
    /// Throws DisplayError.
    Painter();
    ~Painter();

    /// Does all the main thread's work for a frame: textures, vertices and batches. With `exact` it waits for every
    /// picture in the detail that it deserves.
    void Prepare(const DrawList& list, bool exact = false);
    /// Hands the prepared frame to the device, for the window.
    void PaintWindow();
    /// Paints the prepared frame into a picture.
    Bitmap PaintBitmap();

    /// Lets go of the textures: a new scene draws others.
    void ExpectNewScene();

    /// Of the prepared frame.
    int DrawCalls() const;
    size_t TextureBytes() const;

private:
    class Device;

    std::unique_ptr<Device> device_;
};

}  // namespace kelvarra
