#pragma once

#include <bitset>
#include <optional>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/animation/tween.h"
#include "engine/engine.h"

// What stands behind a `Tween` handle.

namespace kelvarra {

/// The timing of a tween: delay, loops, easing and callbacks. Its kinds say what changes.
class Motion : public std::enable_shared_from_this<Motion> {
public:
    struct Callback {
        Ref<const Referable> owner;
        std::function<void()> action;
    };

    /// `component` is null when the object itself is the target.
    Motion(SceneObject& object, Component* component, float length, Ease curve);
    virtual ~Motion() = default;

    SceneObject& Object() const { return *object_; }
    const Referable* Target() const;
    bool IsPlaying() const;
    bool HasBegun() const { return begun_; }
    float TotalSeconds() const;

    /// Begins if `time`, counted from the making, is past the delay.
    void BeginIfDue(float time);
    void PlayTo(float time);
    virtual void Stop() { ended_ = true; }
    /// Makes ready to play again from the start, for a sequence that loops.
    virtual void Rewind();

    float seconds;
    Ease ease;
    float delay = 0;
    int loops = 1;
    LoopMode loopMode = LoopMode::Restart;
    Clock clock = Clock::Real;
    std::optional<Lifetime::Watch> span;
    std::vector<Callback> callbacks;
    /// A sequence plays it.
    bool isStep = false;

private:
    virtual void Begin() {}
    virtual void Show(float progress) = 0;
    virtual void ShowWaiting() {}
    virtual void BeginNextLoop() {}
    void Complete();

    Ref<SceneObject> object_;
    std::optional<Ref<Component>> component_;
    int loop_ = 0;
    bool begun_ = false;
    bool ended_ = false;
};

/// Takes up to four numbers of a property from where they are to a goal.
class ValueMotion final : public Motion {
public:
    using Value = glm::vec4;
    using Lanes = std::bitset<4>;

    struct Property {
        /// Equal for the same property of a target.
        const void* identity;
        std::function<Value()> get;
        std::function<void(Value)> set;
    };

    ValueMotion(SceneObject& object, Component* component, Property property, Lanes lanes, Value to, float length);

    /// Lets go of the numbers that `later` moves too, and stops if those were all.
    void YieldTo(const ValueMotion& later);

private:
    void Begin() override;
    void Show(float progress) override;

    Property property_;
    Lanes wantedLanes_;
    Lanes lanes_;
    Value from_{0};
    Value to_;
};

/// A punch or a shake: swings from rest through each of its peaks and back to rest.
class SwingMotion final : public Motion {
public:
    using ToNudge = Nudge (*)(Vec2 swing);

    SwingMotion(SceneObject& object, ToNudge toNudge, std::vector<Vec2> peaks, float length);

private:
    void Show(float progress) override;

    ToNudge toNudge_;
    std::vector<Vec2> peaks_;
};

class SequenceMotion final : public Motion {
public:
    explicit SequenceMotion(Component& owner);

    void Insert(float at, std::shared_ptr<Motion> step);
    void InsertCall(float at, std::function<void()> action);
    void Stop() override;
    void Rewind() override;

private:
    struct Step {
        float at;
        std::shared_ptr<Motion> motion;
    };

    void Begin() override;
    void Show(float progress) override;
    void BeginNextLoop() override;

    std::vector<Step> steps_;
};

/// Plays all tweens, in the order of their making.
class TweenSystem final : public System {
public:
    TweenSystem() : System(Stage::Tweens) {}

    void Add(std::shared_ptr<Motion> motion);
    /// Takes the numbers that `writer` moves away from the tweens that have moved them so far.
    void Claim(ValueMotion& writer);
    /// For this frame only.
    void AddNudge(SceneObject& object, const Nudge& nudge);
    std::vector<std::shared_ptr<Motion>> Playing() const;

private:
    struct Played {
        std::shared_ptr<Motion> motion;
        double time = 0;
    };

    void Run() override;

    std::vector<Played> played_;
    /// Steps of sequences included.
    std::vector<std::weak_ptr<Motion>> all_;
    std::vector<std::shared_ptr<ValueMotion>> writers_;
    std::vector<Ref<SceneObject>> nudged_;
};

}  // namespace kelvarra
