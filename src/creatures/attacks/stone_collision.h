#pragma once

#include "creatures/attacks/contact_attacks.h"

namespace kelvarra {

/// A thrown or falling stone, which hurts what lies in its way while it is fast enough.
class StoneCollision : public MovingAttack {
public:
    /// Its kills count for the player.
    bool playerScore = false;
    /// The square of the speed above which it hurts.
    float velocityDamageLowLimit = 15;
    /// How many degrees off its course a contact may lie.
    float damageAngle = 45;
    /// Anything but the player takes this many times its damage on top.
    float creatureDamageMultiplier = 0;
    /// Without it the stone neither follows its own motion nor shows it.
    bool damageEffectRotation = true;
    Ref<AudioSource> source;
    /// Smoothed, and only followed while the stone is in sight.
    Vec2 velocity{0};

    static void Describe(Schema<StoneCollision>& type);

private:
    void OnEnable() override { ShowEffects(damageEffectRotation); }
    void OnBecameVisible() override { visible = true; }
    void OnBecameInvisible() override { visible = false; }
    void OnFixedUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;
    void Strike(SceneObject& struck, Vec2 point);

    bool visible = false;
};

}  // namespace kelvarra
