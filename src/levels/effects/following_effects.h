#pragma once

#include "levels/effects/effect.h"

namespace kelvarra {

/// An effect that stays with an object, at the place where that object is drawn.
class FollowingEffect : public Effect {
public:
    Ref<SceneObject> linkedObject;

protected:
    /// Shows a copy on `linked` for `duration` seconds; 0 is until it is stopped.
    Ref<FollowingEffect> StartOn(SceneObject& linked, float duration);
    virtual void Follow();

private:
    void OnLateUpdate() override;
};

/// A picture bubble over a creature. It stays where it is when the creature goes.
class EffectEmoji : public FollowingEffect {
public:
    virtual void StartEffect(SceneObject& linked, float duration) { StartOn(linked, duration); }
};

/// Follows an object for as long as its template says.
class ScaleEffect : public FollowingEffect {
public:
    virtual void StartEffect(SceneObject& linked) { StartOn(linked, displayDuration); }
};

/// Turns with its object too, and lingers a while once it has lost it.
class LingeringEffect : public FollowingEffect {
public:
    float deActivationTime = 1;

    static void Describe(Schema<LingeringEffect>& type);

protected:
    virtual bool HasTarget() const { return static_cast<bool>(linkedObject); }

private:
    void OnEnable() override;
    void OnLateUpdate() override;
    void Follow() override;

    float lingerLeft_ = 0;
};

/// Marks an object while that is active: stun stars, an aura.
class EffectLinked : public LingeringEffect {
public:
    /// Returns the copy, for the caller to stop.
    virtual Ref<EffectLinked> StartEffect(SceneObject& linked, float duration) {
        return StartOn(linked, duration).As<EffectLinked>();
    }

private:
    bool HasTarget() const override { return linkedObject && linkedObject->IsActive(); }
};

/// The wake of an object, active or not.
class EffectTrail : public LingeringEffect {
public:
    virtual void StartEffect(SceneObject& linked, float duration) { StartOn(linked, duration); }
};

}  // namespace kelvarra
