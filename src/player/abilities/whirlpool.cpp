/*
 * Turns being switched on into a single pull towards the centre. `OnEnable` gives the sound and
 * the effect and starts `Swirl`, which pulls and later switches the object off, ready to be
 * switched on again.
 */
#include "player/abilities/whirlpool.h"

#include "core/sound/sound_manager.h"
#include "creatures/attacks/area.h"
#include "engine/data/schema.h"
#include "levels/effects/effect_particle.h"

namespace kelvarra {
namespace {

constexpr size_t kMostTargets = 25;

}  // namespace

KV_REGISTER(Whirlpool, Component);

void Whirlpool::Describe(Schema<Whirlpool>& type) {
    type.Field("radius", &Whirlpool::radius).AtLeast(0);
    type.Field("force", &Whirlpool::force);
    type.Field("forceInterval", &Whirlpool::forceInterval).AtLeast(0);
    type.Field("targetMasks", &Whirlpool::targetMasks);
    type.Field("effect", &Whirlpool::effect);
    type.Field("audioSource", &Whirlpool::audioSource);
    type.Field("sfx", &Whirlpool::sfx);
}

void Whirlpool::OnEnable() {
    SoundManager::PlayRandomSfx(audioSource, {&sfx, 1});
    if (effect) effect->StartEffectOver(Position(), radius);
    StartRoutine(Swirl());
}

Routine Whirlpool::Swirl() {
    // The pull comes before the wait, so `forceInterval` is how long the object stays on
    // afterwards, not a gap between pulls.
    Area(Position(), radius, targetMasks, kMostTargets).Pull(Position(), force);
    co_await Wait(forceInterval);
    Object().SetActive(false);
}

}  // namespace kelvarra
