/*
 * Empties SDL's event queue and translates what it finds into calls to `Input`. Positions of the
 * mouse, the wheel and fingers are first brought to pixels from the bottom left. Where SDL reports
 * a touch as a mouse button or motion too, or a mouse as a touch, the copy is dropped.
 */
#include "engine/input/window_events.h"

#include <SDL.h>

#include "engine/graphics/window.h"
#include "engine/input/input.h"

namespace kelvarra {
namespace {

// SDL counts mouse points from the top left, so they are scaled to pixels and then flipped: at 2
// pixels per point in a window 1200 pixels high, (100, 50) becomes (200, 1100).
Vec2 MousePoint(const Window& window, int x, int y) {
    const Vec2 pixels = Vec2(x, y) * window.PixelsPerPoint();
    return {pixels.x, static_cast<float>(window.PixelSize().y) - pixels.y};
}

void FeedMouseButton(const Window& window, const SDL_MouseButtonEvent& event) {
    // A finger also arrives here under this id; taking it as well would press a second pointer.
    if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT) return;
    const auto feed = event.state == SDL_PRESSED ? Input::FeedPointerDown : Input::FeedPointerUp;
    feed(Pointer::kMouse, MousePoint(window, event.x, event.y));
}

void FeedWheel(const Window& window, const SDL_MouseWheelEvent& event) {
    Input::FeedWheel(MousePoint(window, event.mouseX, event.mouseY), {event.preciseX, event.preciseY});
}

void FeedFinger(const Window& window, const SDL_TouchFingerEvent& event) {
    // A touchpad reports fingers too, but moves the mouse with them.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT || event.touchId == SDL_MOUSE_TOUCHID) return;
    // Fingers come as fractions from the top left: in 1000 by 800 pixels, (0.25, 0.25) becomes
    // (250, 600).
    const Vec2 point = Vec2(event.x, 1 - event.y) * Vec2(window.PixelSize());
    if (event.type == SDL_FINGERDOWN) Input::FeedPointerDown(event.fingerId, point);
    if (event.type == SDL_FINGERMOTION) Input::FeedPointerMove(event.fingerId, point);
    if (event.type == SDL_FINGERUP) Input::FeedPointerUp(event.fingerId, point);
}

void FeedKey(const SDL_KeyboardEvent& event) {
    // A held key sends more key-downs marked as repeats, which are not new presses.
    if (event.repeat) return;
    const auto feed = event.state == SDL_PRESSED ? Input::FeedKeyDown : Input::FeedKeyUp;
    feed(Key::FromScanCode(event.keysym.scancode));
}

void Feed(const Window& window, const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            return Input::FeedPointerMove(Pointer::kMouse, MousePoint(window, event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return FeedMouseButton(window, event.button);
        case SDL_MOUSEWHEEL: return FeedWheel(window, event.wheel);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return FeedFinger(window, event.tfinger);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return FeedKey(event.key);
        // Raised at once, while input waits for the next frame.
        case SDL_APP_WILLENTERBACKGROUND: return Engine::OnSuspend.Raise();
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::FeedFocusLost();
            return;
        default: return;
    }
}

}  // namespace

bool PumpWindowEvents(const Window& window) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Events behind the quit stay unread.
        if (event.type == SDL_QUIT) return false;
        Feed(window, event);
    }
    return true;
}

}  // namespace kelvarra
