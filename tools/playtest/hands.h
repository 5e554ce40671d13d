#pragma once

#include <string>
#include <vector>

#include "engine/input/key.h"
#include "engine/scene/scene_object.h"

namespace kelvarra {

class GameRun;

/// Every object, active or not, that `name` can mean: its own name, or `a/b` for a `b` anywhere below an `a`.
std::vector<Ref<SceneObject>> ObjectsCalled(std::string_view name);

/// What a player's fingers can do, through the same events as a real screen. Points are pixels.
class Hands {
public:
    explicit Hands(GameRun& game) : game_(game) {}

    /// Where a finger would reach the first object of that name that can be tapped, or with `name#2` the second.
    /// Throws PlaytestFailure with what is in the way.
    static Vec2 Locate(const std::string& name);
    static bool CanTap(const std::string& name);
    /// Names for everything that can be tapped now.
    static std::vector<std::string> Tappable();
    /// Whether a stick is on the screen for the thumb.
    static bool HasStick();

    // These run the game for as long as the gesture takes.
    void Tap(Vec2 point, float holdSeconds = 0);
    /// Two fingers that come down and lift together.
    void TapTogether(Vec2 first, Vec2 second);
    void Drag(Vec2 from, Vec2 offset);
    void PressKey(Key key, float holdSeconds = 0);

    /// Puts the left thumb on the stick and tilts it, at most by 1; false when no stick is on the screen.
    bool Steer(Vec2 tilt);
    void ReleaseStick();

private:
    GameRun& game_;
    bool thumbDown_ = false;
    uint64_t steeredInFrame_ = 0;
    Vec2 thumbOrigin_{0};
    Vec2 lastTilt_{0};
};

}  // namespace kelvarra
