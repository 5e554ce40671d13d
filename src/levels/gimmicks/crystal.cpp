/*
 * Lights a crystal, keeps it lit through a routine and puts it out again, raising an event at
 * either end. StayLit either ticks or simply waits, and then calls DeactivateCrystal, which can
 * also be called from outside to end it early.
 */
#include "levels/gimmicks/crystal.h"

#include "core/sound/sound_manager.h"
#include "engine/data/schema.h"
#include "engine/graphics/renderer.h"
#include "levels/effects/effect_particle.h"

namespace kelvarra {

namespace {

constexpr float kFadeSeconds = 0.3f;

}  // namespace

KV_REGISTER(Crystal, Component);

void Crystal::Describe(Schema<Crystal>& type) {
    type.Field("spriteRenderer", &Crystal::spriteRenderer).Required();
    type.Field("activatedColor", &Crystal::activatedColor);
    type.Field("activationEffect", &Crystal::activationEffect);
    type.Field("activatedSFX", &Crystal::activatedSFX);
    type.Field("activeStateDuration", &Crystal::activeStateDuration).AtLeast(0);
    type.Field("isTicking", &Crystal::isTicking);
    type.Field("normalTickInterval", &Crystal::normalTickInterval).Above(0);
    type.Field("fastTickInterval", &Crystal::fastTickInterval).Above(0);
    type.Field("OnCrystalActivated", &Crystal::OnCrystalActivated);
    type.Field("OnCrystalDeactivated", &Crystal::OnCrystalDeactivated);
    type.Operation("ActivateCrystal", &Crystal::ActivateCrystal);
    type.Operation("DeactivateCrystal", &Crystal::DeactivateCrystal);
}

void Crystal::OnStart() {
    startingColor = spriteRenderer->color;
}

void Crystal::ActivateCrystal() {
    if (isActive) return;
    SoundManager::PlayRandomSfx(activatedSFX);
    isActive = true;
    Tween::Tint(*spriteRenderer, activatedColor, kFadeSeconds);
    if (activationEffect) activationEffect->StartEffect(Position());
    // Started before the event, so that a listener which deactivates the crystal also stops the
    // countdown.
    StartRoutine(StayLit());
    OnCrystalActivated.Raise();
}

void Crystal::DeactivateCrystal() {
    // Without this an outside call would leave the countdown running, and it would put out a
    // crystal lit again meanwhile.
    StopAllRoutines();
    Tween::Tint(*spriteRenderer, startingColor, kFadeSeconds);
    isActive = false;
    OnCrystalDeactivated.Raise();
}

Routine Crystal::StayLit() {
    if (isTicking) {
        co_await Tick();
    } else {
        co_await Wait(activeStateDuration);
    }
    DeactivateCrystal();
}

Routine Crystal::Tick() {
    for (float counter = 0; counter <= activeStateDuration;) {
        const float interval = counter < activeStateDuration / 2 ? normalTickInterval : fastTickInterval;
        co_await Wait(interval);
        counter += interval;
        SoundManager::PlayRandomSfx(activatedSFX);
    }
}

}  // namespace kelvarra
