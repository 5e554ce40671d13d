/*
 * Shuts and opens a boss's gate by switching one object on and off. Both ways go through `Slam`,
 * which adds the effect and the shake; only closing also plays a sound and raises an event.
 */
#include "levels/bosses/boss_gate.h"

#include "core/sound/sound_manager.h"
#include "engine/data/schema.h"
#include "engine/graphics/camera_follow.h"
#include "levels/effects/effect_particle.h"

namespace kelvarra {

KV_REGISTER(BossGate, Component);

void BossGate::Describe(Schema<BossGate>& type) {
    type.Field("_bossGate", &BossGate::_bossGate).Required();
    type.Field("_effectParticle", &BossGate::_effectParticle).Required();
    type.Field("_openSfx", &BossGate::_openSfx);
    type.Operation("Close", &BossGate::Close);
    type.Operation("Open", &BossGate::Open);
}

void BossGate::Close() {
    Slam(true);
    SoundManager::PlayRandomSfx(_openSfx);
    // Raised last, so listeners find the gate's object already active.
    OnBossGateClosed.Raise();
}

void BossGate::Open() {
    Slam(false);
}

void BossGate::Slam(bool shut) const {
    _effectParticle->StartEffect(_bossGate->Position());
    _bossGate->SetActive(shut);
    CameraFollow::ShakeMain(CameraShake::Light);
}

}  // namespace kelvarra
