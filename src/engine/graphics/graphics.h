#pragma once

#include <filesystem>

#include "engine/graphics/device/painter.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/window.h"
#include "engine/scene/event.h"

namespace kelvarra {

/// Draws the running game at `Screen::Size()`. It belongs to whoever runs the engine, may outlive one game and serve
/// the next, and is best made first, so that pictures are decoded while the data loads. At most one at a time.
class Graphics : public Referable {
public:
    struct Counters {
        int drawCalls = 0;
        size_t triangles = 0;
        size_t textureBytes = 0;
        /// The main thread's work up to the point where the device takes over.
        double milliseconds = 0;
    };

    /// The moment to draw the interface over the world. The list's view is the canvas (see Screen).
    static inline Event<DrawList&> OnDrawInterface;

    /// Opens the window. Throws DisplayError.
    explicit Graphics(const Window::Options& options);
    ~Graphics() override;

    Window& GetWindow() { return window_; }

    /// Draws a frame and shows it.
    void DrawToWindow();
    Bitmap DrawToBitmap();
    /// The same without the interface.
    Bitmap DrawWorldToBitmap();
    /// Does the work that `Counters` measures and paints nothing.
    void Prepare() { Prepare(false); }
    const Counters& LastFrame() const { return counters_; }

    /// Writes the screen as a PNG, in a run without a window too. Throws std::runtime_error.
    static void SaveScreenshot(const std::filesystem::path& file);
    /// Fills a list with the world and the interface; needs no device.
    static void Compose(DrawList& list);

private:
    void Prepare(bool exact);
    void Rehearse();

    static inline Graphics* existing_ = nullptr;

    Window window_;
    Painter painter_;
    DrawList list_;
    Counters counters_;
};

}  // namespace kelvarra
