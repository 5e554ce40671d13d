#pragma once

#include "engine/audio/clip.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace kelvarra {

class EffectParticle;
class EffectTrail;

/// A boon for the current fish, twice as strong in hard mode. The scene binds `GetPower`.
class Powerup : public Component {
public:
    Ref<EffectParticle> collectEffect;
    Sprite icon;
    Clip soundEffect;
    int value = 0;
    float duration = 0;

    /// Unless overridden, it only vanishes with a burst.
    virtual void GetPower();

    static void Describe(Schema<Powerup>& type);

protected:
    Powerup() = default;

private:
    void OnStart() override;
};

class Lifeup : public Powerup {
public:
    void GetPower() override;
};

/// Adds `value` to the fish's speed for `duration` seconds. It does not vanish by itself.
class Speedup : public Powerup {
public:
    Ref<EffectTrail> trailEffect;

    void GetPower() override;

    static void Describe(Schema<Speedup>& type);
};

/// It changes no timer.
class Timeup : public Powerup {};

}  // namespace kelvarra
