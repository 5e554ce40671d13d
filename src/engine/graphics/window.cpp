/*
 * Opens an SDL window with an OpenGL ES 3 context and paces its frames. The constructor goes from
 * video system to window to context, as each needs the one before; a failure on the way becomes a
 * DisplayError, and what was already opened is closed again. Present and AwaitNextFrame are
 * separate, so the caller decides whether to limit frames beyond the display's own pace.
 */
#include "engine/graphics/window.h"

#include <thread>

#include <SDL.h>
#include <fmt/format.h>

namespace kelvarra {
namespace {

constexpr glm::ivec2 kSmallestWindow{480, 270};

[[noreturn]] void Fail(std::string_view what) {
    throw DisplayError(fmt::format("{}: {}", what, SDL_GetError()));
}

struct VideoSystem {
    explicit VideoSystem(bool offscreen) {
        // Override priority is needed to win over a driver set in the environment.
        if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
#ifdef __gnu_linux__
        // Wayland cannot work without this folder, and merely trying it prints a complaint of its own.
        if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
#endif
        // Kept so that the hint is reset before Fail can throw. The reset also means that
        // FellBackToOffscreen sees only a driver named from outside.
        const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (!started) Fail("no display");
    }
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

/// With no display, the library settles unasked for a driver that shows nothing.
bool FellBackToOffscreen() {
    const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return SDL_GetCurrentVideoDriver() == std::string_view("offscreen") && (!wanted || !*wanted);
}

SDL_Window* OpenWindow(const Window::Options& options) {
    // SDL reads these attributes when it creates the window and context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const Uint32 flags = options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x,
                            options.size.y, SDL_WINDOW_OPENGL | flags);
}

}  // namespace

// Members are destroyed from the last to the first: context, window, video system. Another order
// would shut down video under a living window.
struct Window::Handles {
    VideoSystem video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
};

Window::Window(const Options& options) : handles_(new Handles{VideoSystem(options.offscreen)}) {
    if (!options.offscreen && FellBackToOffscreen()) throw DisplayError("no display: there is no desktop to open on");
    handles_->window.reset(OpenWindow(options));
    if (!handles_->window) Fail("cannot open a window");
    handles_->context.reset(SDL_GL_CreateContext(handles_->window.get()));
    if (!handles_->context) Fail("the display has no OpenGL ES 3");
    if (options.offscreen) return;
    SDL_SetWindowMinimumSize(handles_->window.get(), kSmallestWindow.x, kSmallestWindow.y);
    // Adaptive first: a late frame is then shown at once and does not cost a second one.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
}

// Defaulted here, where Handles is complete, as unique_ptr needs that to delete it.
Window::~Window() = default;

glm::ivec2 Window::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(handles_->window.get(), &size.x, &size.y);
    return size;
}

float Window::PixelsPerPoint() const {
    int points = 0;
    SDL_GetWindowSize(handles_->window.get(), &points, nullptr);
    // A drawable 1920 wide in a window of 1280 gives 1.5; the max keeps a width of 0 from
    // dividing.
    return static_cast<float>(PixelSize().x) / std::max(points, 1);
}

bool Window::IsMinimised() const {
    return SDL_GetWindowFlags(handles_->window.get()) & SDL_WINDOW_MINIMIZED;
}

void Window::Present() {
    SDL_GL_SwapWindow(handles_->window.get());
}

void Window::AwaitNextFrame(int framesPerSecond) {
    if (framesPerSecond <= 0) return;
    // A late frame starts the count afresh, so a display that paces the frames itself is never slept through.
    const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / framesPerSecond;
    // At 60 frames a second the period is about 16.7 ms: after 10 ms of work it sleeps 6.7, after
    // 20 it does not sleep and counts the next period from now.
    nextFrame_ = std::max(nextFrame_ + period, std::chrono::steady_clock::now());
    std::this_thread::sleep_until(nextFrame_);
}

}  // namespace kelvarra
