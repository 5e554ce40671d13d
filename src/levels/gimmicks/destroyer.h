#pragma once

#include "engine/audio/clip.h"
#include "engine/scene/component.h"

namespace kelvarra {

class EffectParticle;

/// Removes its object, with a burst and a sound, a set time after it is told to.
class Destroyer : public Component {
public:
    Ref<EffectParticle> vfx;
    Clip sfx;
    float time = 0;
    bool startOnEnable = false;
    /// The object is destroyed, rather than only deactivated.
    bool destroy = true;

    void DestroyOnTime() { StartRoutine(Countdown()); }

    static void Describe(Schema<Destroyer>& type);

private:
    void OnEnable() override;
    Routine Countdown();
};

}  // namespace kelvarra
