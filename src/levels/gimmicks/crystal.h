#pragma once

#include "engine/audio/clip.h"
#include "engine/scene/component.h"

namespace kelvarra {

class EffectParticle;
class Renderer;

/// A switch that lights up for a while, and ticks faster as its time runs out.
class Crystal : public Component {
public:
    Ref<Renderer> spriteRenderer;
    Color activatedColor;
    Ref<EffectParticle> activationEffect;
    /// Also its tick.
    Clip activatedSFX;
    float activeStateDuration = 0;
    bool isTicking = true;
    /// For the first half of its time, and for the second.
    float normalTickInterval = 1;
    float fastTickInterval = 0.5f;
    bool isActive = false;
    EventList<> OnCrystalActivated;
    EventList<> OnCrystalDeactivated;

    /// Ignored while it is lit.
    void ActivateCrystal();
    void DeactivateCrystal();

    static void Describe(Schema<Crystal>& type);

private:
    void OnStart() override;
    Routine StayLit();
    Routine Tick();

    Color startingColor;
};

}  // namespace kelvarra
