#pragma once

#include "creatures/hazards/clinger.h"
#include "engine/audio/clip.h"

namespace kelvarra {

class Animator;
class AudioSource;
class CollisionAttack;

/// A sea urchin. Wherever it sticks it rests, bristles and then jumps at the player; it hurts only in flight.
class Echinidae : public Clinger {
public:
    /// That of its own object unless it is set.
    Ref<RigidBody> body;
    Ref<Animator> animator;
    Ref<CollisionAttack> attack;
    Ref<AudioSource> source;
    Clip stickSFX;
    Clip chargeSFX;
    Clip bounceSFX;
    /// The speed at which it jumps.
    float jumpingPower = 50;
    float timeBeforeJump = 3;
    /// True while it is enabled.
    bool isVisible = false;

    static void Describe(Schema<Echinidae>& type);

private:
    void Validate() const override;
    void OnWake() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    RigidBody& Body() const override;
    void OnStuck(const Collision& collision) override;

    Routine JumpWheneverStuck();
    Routine ChargeAndJump();
};

}  // namespace kelvarra
