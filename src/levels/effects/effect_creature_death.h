#pragma once

#include "levels/effects/effect.h"

namespace kelvarra {

class CreatureLife;
class ParticleEmitter;

/// The cloud that a creature leaves, in its own colour and size.
class EffectCreatureDeath : public Effect {
public:
    Ref<ParticleEmitter> clouds;
    Ref<ParticleEmitter> root;

    void StartEffect(const CreatureLife& creature);

    static void Describe(Schema<EffectCreatureDeath>& type);
};

}  // namespace kelvarra
