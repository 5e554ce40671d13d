#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace kelvarra {

class AudioSource;
class ForceManipulator;
class ParticleEmitter;

/// Turns several emitters up or down together.
class ParticleController : public Component {
public:
    std::vector<Ref<ParticleEmitter>> particles;

    void SetParticleEmissionRate(float count) const;

    static void Describe(Schema<ParticleController>& type);
};

/// A coral whose current is switched on and off, with its particles and its sound.
class InteractiveCoral : public Component {
public:
    Ref<ParticleController> particleController;
    Ref<ForceManipulator> forceManipulator;
    Ref<AudioSource> source;
    bool startActive = true;

    void Activate();
    void Deactivate();

    static void Describe(Schema<InteractiveCoral>& type);

private:
    void OnEnable() override { startActive ? Activate() : Deactivate(); }
    void OnStart() override;
};

}  // namespace kelvarra
