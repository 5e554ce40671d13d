#pragma once

#include "engine/audio/clip.h"
#include "engine/scene/component.h"

namespace kelvarra {

class EffectParticle;

/// Shuts the player in with a boss. It starts open.
class BossGate : public Component {
public:
    static inline Event<> OnBossGateClosed;

    void Close();
    void Open();

    static void Describe(Schema<BossGate>& type);

private:
    void OnStart() override { _bossGate->SetActive(false); }
    void Slam(bool shut) const;

    Ref<SceneObject> _bossGate;
    Ref<EffectParticle> _effectParticle;
    Clip _openSfx;
};

}  // namespace kelvarra
