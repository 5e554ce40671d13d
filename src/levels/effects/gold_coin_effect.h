#pragma once

#include "levels/effects/effect.h"

namespace kelvarra {

class ParticleEmitter;

/// Coins that scatter and then fly to the score counter.
class GoldCoinEffect : public Effect {
public:
    Ref<ParticleEmitter> particleSystem;
    float speed = 1;
    /// Seconds for which the coins scatter.
    float timeToTrigger = 2;

    void StartEffect(Vec2 position, int particleAmount);

    static void Describe(Schema<GoldCoinEffect>& type);

private:
    void OnUpdate() override;
    void OnDisable() override { moveToPlayer = false; }

    bool moveToPlayer = false;
};

}  // namespace kelvarra
