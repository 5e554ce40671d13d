#pragma once

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>

#include <glm/vec2.hpp>

namespace kelvarra {

/// There is no display, or it cannot draw with OpenGL ES 3. The message is one line for the player.
struct DisplayError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The window and its GL context; one at a time. Its events are left for the input system to read.
class Window {
public:
    struct Options {
        std::string title;
        /// In the desktop's units, which on a high-DPI display are larger than pixels.
        glm::ivec2 size{1280, 720};
        /// No window appears and no display is needed: for screenshots.
        bool offscreen = false;
    };

    /// Throws DisplayError.
    explicit Window(const Options& options);
    ~Window();

    glm::ivec2 PixelSize() const;
    /// Converts the pointer positions in the window's events to pixels.
    float PixelsPerPoint() const;
    bool IsMinimised() const;

    /// Shows what has been drawn, in step with the display where it can.
    void Present();
    /// Sleeps for what is left of a frame at this rate; 0 sets no limit.
    void AwaitNextFrame(int framesPerSecond);

private:
    struct Handles;

    std::unique_ptr<Handles> handles_;
    std::chrono::steady_clock::time_point nextFrame_;
};

}  // namespace kelvarra
