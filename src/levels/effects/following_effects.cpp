/*
 * Keeps pooled copies on a moving object. StartOn sets the duration and place before it activates
 * the copy, because OnEnable reads the duration. Each late update then follows the target or, in a
 * LingeringEffect that has lost it, counts down to StopEffect.
 */
#include "levels/effects/following_effects.h"

#include "engine/data/schema.h"

namespace kelvarra {

KV_REGISTER(FollowingEffect, Effect);
KV_REGISTER(EffectEmoji, FollowingEffect);
KV_REGISTER(ScaleEffect, FollowingEffect);
KV_REGISTER(LingeringEffect, FollowingEffect);
KV_REGISTER(EffectLinked, LingeringEffect);
KV_REGISTER(EffectTrail, LingeringEffect);

Ref<FollowingEffect> FollowingEffect::StartOn(SceneObject& linked, float duration) {
    const auto copy = TakeCopy<FollowingEffect>();
    if (!copy) return nullptr;
    copy->displayDuration = duration;
    copy->linkedObject = linked;
    copy->Follow();
    copy->Object().SetActive(true);
    return copy;
}

void FollowingEffect::Follow() {
    Object().SetPosition(linkedObject->DrawnPosition());
}

void FollowingEffect::OnLateUpdate() {
    if (linkedObject) Follow();
}

void LingeringEffect::Describe(Schema<LingeringEffect>& type) {
    type.Field("deActivationTime", &LingeringEffect::deActivationTime).AtLeast(0);
}

void LingeringEffect::OnEnable() {
    Effect::OnEnable();
    lingerLeft_ = deActivationTime;
}

void LingeringEffect::OnLateUpdate() {
    if (HasTarget()) return Follow();
    // Refilled only on enabling: with 1 second to linger, an EffectLinked whose object was
    // inactive for 0.4 has 0.6 left when it next loses it.
    lingerLeft_ -= Time::Delta();
    if (lingerLeft_ < 0) StopEffect();
}

void LingeringEffect::Follow() {
    FollowingEffect::Follow();
    Object().SetRotation(linkedObject->Rotation());
}

}  // namespace kelvarra
