#pragma once

#include "creatures/life/destructible.h"

namespace kelvarra {

class EffectParticle;

/// Something lifeless that can be broken, by a mouth of any size.
class ObstacleLife : public Destructible {
public:
    Ref<EffectParticle> obstacleDestroyedEffect;

    void Destroyed(Ref<Attack> attack) override;

    static void Describe(Schema<ObstacleLife>& type);

protected:
    void DamageTaken(Attack&) override { Blink(damageInterval); }
};

}  // namespace kelvarra
