#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/animation/ease.h"
#include "engine/scene/component.h"

namespace kelvarra {

class Motion;

/// What an object or a component of it is to a tween: `Object()`, `*this`, a `Ref` to either.
class TweenTarget {
public:
    TweenTarget(SceneObject& object) : object_(&object) {}
    TweenTarget(const Component& component) : object_(&component.Object()) {}
    template <class T>
    TweenTarget(const Ref<T>& target) : TweenTarget(*target) {}

    SceneObject& Object() const { return *object_; }

private:
    SceneObject* object_;
};

/// Two numbers for the two axes, or one for both.
struct PerAxis {
    PerAxis(float both) : value(both) {}
    PerAxis(float x, float y) : value(x, y) {}
    PerAxis(Vec2 each) : value(each) {}

    Vec2 value;
};

enum class LoopMode { Restart, Yoyo };

/// A handle to a change over time, which plays by itself whether the handle is kept or not:
///
///     Tween::Scale(icon, 0, 0.3f).Eased(Ease::InBack).Then(this, &Card::Hide);
///     co_await Tween::Fade(*label, 0, 1);
///
/// It runs in real time, from the value that it finds when it begins, and goes on while its target is inactive.
/// It ends, without its callbacks, when the target is destroyed or a later tween takes the same property over.
class Tween {
public:
    static constexpr int kForever = -1;

    /// A tween that has ended.
    Tween() = default;

    static Tween Move(TweenTarget target, Vec2 to, float seconds);
    /// To a local rotation, by the plain difference: from 0 to 720 is two turns.
    static Tween Rotate(TweenTarget target, float degrees, float seconds);
    static Tween Scale(TweenTarget target, PerAxis to, float seconds);
    static Tween ScaleX(TweenTarget target, float to, float seconds);
    static Tween ScaleY(TweenTarget target, float to, float seconds);

    /// Of a float, `Vec2` or `Color` member: `Tween::To(*image, &Image::fill, 0.5f, 0.3f)`.
    template <class Value, class Owner>
    static Tween To(std::type_identity_t<Owner>& component, Value Owner::* member, std::type_identity_t<Value> to,
                    float seconds) {
        return OfMember(component, component.*member, to, seconds);
    }
    template <class Colored>
    static Tween Tint(Colored& component, Color to, float seconds) {
        return OfMember(component, component.color, to, seconds);
    }
    template <class Colored>
    static Tween Fade(Colored& component, float alpha, float seconds) {
        return OfAlpha(component, component.color, alpha, seconds);
    }

    /// Hands `set` a value that goes from `from` to `to`, for as long as `target` exists.
    /// It takes over from an earlier one with the same target that was started by the same line of code.
    template <class Setter>
    static Tween Drive(Component& target, float from, float to, float seconds, Setter set) {
        static char property;
        return OfSetter(target, &property, from, to, seconds, std::move(set));
    }

    // Punches and shakes are `Nudge`s: they add up, only change how the object is drawn, and leave nothing behind.
    // `vibrato` is swings per second; `elasticity`, 0 to 1, is how far a punch swings back past the resting pose;
    // `randomness` is how many degrees a shake's next swing may stray from straight back.

    static Tween PunchPosition(TweenTarget target, PerAxis strength, float seconds, int vibrato = 10,
                               float elasticity = 1);
    static Tween PunchRotation(TweenTarget target, float degrees, float seconds, int vibrato = 10,
                               float elasticity = 1);
    static Tween PunchScale(TweenTarget target, PerAxis strength, float seconds, int vibrato = 10,
                            float elasticity = 1);
    static Tween ShakePosition(TweenTarget target, float seconds, PerAxis strength, int vibrato = 10,
                               float randomness = 90, bool fade = true);
    static Tween ShakeRotation(TweenTarget target, float seconds, float degrees, int vibrato = 10,
                               float randomness = 90, bool fade = true);
    static Tween ShakeScale(TweenTarget target, float seconds, PerAxis strength, int vibrato = 10,
                            float randomness = 90, bool fade = true);

    /// An empty sequence that ends with `owner`. Its clock is that of its steps, and its easing bends their time.
    static Tween Sequence(Component& owner);
    /// Adds a step, fully set up, after everything so far.
    Tween Append(const Tween& step) const;
    /// Adds a step that begins `at` seconds into the sequence.
    Tween Insert(float at, const Tween& step) const;
    Tween AppendWait(float seconds) const;
    Tween AppendCall(std::function<void()> action) const;
    Tween InsertCall(float at, std::function<void()> action) const;

    // Settings, given straight after the tween is made.

    /// The default is `OutQuad`; for punches, shakes and sequences it is `Linear`.
    Tween Eased(Ease ease) const;
    Tween Delayed(float seconds) const;
    /// Plays `times` in all; the way back of a yoyo counts as one. A sequence can only restart.
    Tween Looped(int times = kForever, LoopMode mode = LoopMode::Restart) const;
    Tween InGameTime() const;
    /// Stops when `component` is next disabled, so that a pooled object's next use is not disturbed.
    Tween WhileEnabled(const Component& component) const;
    /// Calls a lambda or a member function on completion, unless `owner` has been destroyed by then.
    template <class Owner, class Action>
    Tween Then(Owner* owner, Action action) const {
        if constexpr (std::is_member_function_pointer_v<Action>) {
            return AddCallback(*owner, [=] { (owner->*action)(); });
        } else {
            return AddCallback(*owner, std::move(action));
        }
    }
    /// Deactivates the target's object on completion.
    Tween ThenDeactivate() const;

    /// True from its making, through its delay, to its end; false already in its callbacks.
    bool IsPlaying() const;
    /// Leaves the value where it is, and calls nothing.
    void Stop() const;
    /// Stops every tween of an object, its descendants and their components.
    static void StopAll(TweenTarget target);
    /// Whether any tween of the object or of its components is playing.
    static bool IsAnyPlaying(TweenTarget target);

    /// Waits until the tween has ended in any way.
    WaitUntil operator co_await() const {
        return WaitUntil([tween = *this] { return !tween.IsPlaying(); });
    }

    /// Plays a motion of any kind.
    explicit Tween(std::shared_ptr<Motion> motion);

private:
    static Tween OfMember(Component& target, float& member, float to, float seconds);
    static Tween OfMember(Component& target, Vec2& member, Vec2 to, float seconds);
    static Tween OfMember(Component& target, Color& member, Color to, float seconds);
    static Tween OfAlpha(Component& target, Color& member, float to, float seconds);
    static Tween OfSetter(Component& target, const void* property, float from, float to, float seconds,
                          std::function<void(float)> set);
    Tween AddCallback(const Referable& owner, std::function<void()> action) const;
    template <class Kind = Motion, class Change>
    Tween Changed(Change change) const;

    std::weak_ptr<Motion> motion_;
};

}  // namespace kelvarra
