#pragma once

#include "engine/audio/clip.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace kelvarra {

class AudioSource;
class EffectParticle;

/// Each time it is switched on, it sucks in every body within `radius` once, and is gone `forceInterval` later.
class Whirlpool : public Component {
public:
    float radius = 10;
    /// The pull for each unit of distance; a heavy body gets up to this much for each unit of its mass.
    float force = 10;
    float forceInterval = 0.5f;
    LayerMask targetMasks;
    Ref<EffectParticle> effect;
    Ref<AudioSource> audioSource;
    Clip sfx;

    static void Describe(Schema<Whirlpool>& type);

private:
    void OnEnable() override;
    Routine Swirl();
};

}  // namespace kelvarra
