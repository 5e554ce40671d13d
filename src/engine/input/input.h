#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/input/key.h"
#include "engine/input/pointer.h"
#include "engine/input/world_pointers.h"

namespace kelvarra {

/// The fingers, the mouse and the keyboard. What is fed to it takes effect in the next frame, before the update.
/// Screen points are pixels from the bottom left.
class Input : public System {
public:
    Input() : System(Stage::Input) {}

    // For the window, and for whatever stands in for a player.

    static void FeedPointerDown(Pointer::Id id, Vec2 screenPoint);
    static void FeedPointerMove(Pointer::Id id, Vec2 screenPoint);
    static void FeedPointerUp(Pointer::Id id, Vec2 screenPoint);
    /// Positive notches scroll up and to the right.
    static void FeedWheel(Vec2 screenPoint, Vec2 notches);
    static void FeedKeyDown(Key key);
    static void FeedKeyUp(Key key);
    /// Lets go of everything, and nothing that was held counts as a tap.
    static void FeedFocusLost();

    // For the game.

    /// The fingers that are down or were lifted in this frame, oldest first, and the mouse once it has been used.
    static std::span<const Pointer> Pointers() { return Self().pointers_; }
    /// Some pointer went down in this frame, on the interface or not.
    static bool WasPointerPressed();
    /// Where a pointer last was.
    static Vec2 PointerPosition() { return Self().lastPosition_; }
    static bool IsPointerOverInterface();

    static bool IsHeld(Key key);
    /// The key went down in this frame, and no button of the interface answered to it.
    static bool WasPressed(Key key);
    /// Keys are in use, so hints for them are worth showing; a finger on the screen ends that.
    static bool IsKeyboardInUse() { return Self().keyboardInUse_; }

    /// 1 while the on-screen button with this axis is pressed, else 0. Every press reads 1 for at least a frame,
    /// with a 0 between it and the next, however quick the player is.
    static float Axis(std::string_view name) { return Self().AxisNamed(name).value; }
    /// 1 in every frame in which the button was down at all.
    static float RawAxis(std::string_view name) { return Self().AxisNamed(name).raw; }

    // For the interface.

    static void SetOverlay(InputOverlay* overlay) { Self().overlay_ = overlay; }
    static void ConsumePress(Key key) { std::erase(Self().pressedKeys_, key); }
    /// Holds for this frame. Of several buttons on one axis the one that is pressed counts.
    static void DriveAxis(const std::string& name, float value, float raw);

private:
    struct AxisState {
        float value = 0;
        float raw = 0;
    };

    static Input& Self() { return Engine::Get<Input>(); }
    static void Queue(std::function<void(Input&)> event) { Self().queue_.push_back(std::move(event)); }

    void Run() override;
    void ForgetLastFrame();
    Pointer* FindPointer(Pointer::Id id);
    Pointer& Move(Pointer::Id id, Vec2 screenPoint);
    void Press(Pointer& pointer);
    void Release(Pointer& pointer);
    void ReleaseEverything();
    bool IsInWorld(const Pointer& pointer) const;
    AxisState AxisNamed(std::string_view name) const;

    std::vector<std::function<void(Input&)>> queue_;
    std::vector<Pointer> pointers_;
    std::vector<Key> heldKeys_;
    std::vector<Key> pressedKeys_;
    std::map<std::string, AxisState, std::less<>> axes_;
    WorldPointers world_;
    InputOverlay* overlay_ = nullptr;
    Vec2 lastPosition_{0};
    bool keyboardInUse_ = false;
};

}  // namespace kelvarra
