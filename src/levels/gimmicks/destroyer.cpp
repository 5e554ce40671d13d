/*
 * Waits the set time, then plays the effect and the sound and destroys or deactivates the object.
 */
#include "levels/gimmicks/destroyer.h"

#include "core/sound/sound_manager.h"
#include "engine/data/schema.h"
#include "levels/effects/effect_particle.h"

namespace kelvarra {

KV_REGISTER(Destroyer, Component);

void Destroyer::Describe(Schema<Destroyer>& type) {
    type.Field("vfx", &Destroyer::vfx);
    type.Field("sfx", &Destroyer::sfx);
    type.Field("time", &Destroyer::time).AtLeast(0);
    type.Field("startOnEnable", &Destroyer::startOnEnable);
    type.Field("destroy", &Destroyer::destroy);
    type.Operation("DestroyOnTime", &Destroyer::DestroyOnTime);
}

void Destroyer::OnEnable() {
    if (startOnEnable) DestroyOnTime();
}

Routine Destroyer::Countdown() {
    co_await Wait(time);
    if (vfx) vfx->StartEffect(Position());
    SoundManager::PlayAtPoint(Position(), sfx);
    // A deactivated object can be enabled again, and with startOnEnable set that begins a new
    // countdown.
    destroy ? Object().Destroy() : Object().SetActive(false);
}

}  // namespace kelvarra
