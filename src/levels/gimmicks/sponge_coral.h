#pragma once

#include "engine/audio/clip.h"
#include "engine/scene/component.h"

namespace kelvarra {

class AudioSource;
class EffectParticle;
class Renderer;

/// A sponge that swells and throws off whatever hits it.
class SpongeCoral : public Component {
public:
    /// The speed at which it throws a body off.
    float forceStrength = 55;
    float scaleStrength = 1.1f;
    Ref<Renderer> sprite;
    Color expandColor;
    Clip sfx;
    Ref<AudioSource> source;
    Ref<EffectParticle> vfx;

    static void Describe(Schema<SpongeCoral>& type);

private:
    void OnWake() override;
    void OnStart() override;
    void OnCollisionEnter(const Collision& collision) override;
    void Expand();

    Color _defaultColor;
    bool _isPlaying = false;
};

}  // namespace kelvarra
