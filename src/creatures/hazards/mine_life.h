#pragma once

#include "creatures/hazards/explosive.h"
#include "creatures/life/destructible.h"
#include "engine/graphics/material.h"

namespace kelvarra {

class EffectLabel;
class MineSpawner;
class Renderer;

/// A sea mine. Its life is its fuse in seconds: any hit lights it, and none shortens it.
class MineLife : public Destructible, public Explosive {
public:
    Ref<Renderer> spriteRenderer;
    Material blinkingMaterial = Material::Blink;
    Ref<EffectLabel> timerEffect;
    /// The launcher that is waiting for it to end.
    Ref<MineSpawner> mineSpawner;

    /// The countdown, to be hosted by the mine. Its first tick comes at once; a second countdown does nothing.
    Routine StartTimer();
    void TimerTick(float secondsReduced);

    bool TakeDamage(Attack& attack, bool ignoreArmor = false, float addedDmg = 0,
                    bool triggerRecentlyDamaged = true) override;
    /// Explodes, and raises no `OnDestroyed`.
    void Destroyed(Ref<Attack> attack) override;
    void ExplosionForce() override;

    static void Describe(Schema<MineLife>& type);

private:
    void Validate() const override;
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
    void DamageTaken(Attack& attack) override;
    void End();

    Material defaultMaterial = Material::Normal;
};

}  // namespace kelvarra
