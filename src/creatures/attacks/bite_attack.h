#pragma once

#include "creatures/attacks/attack.h"

namespace kelvarra {

/// A mouth, which bites whatever stays in its trigger and is small enough: under twice its own mass for the player,
/// under half for anyone else.
class BiteAttack : public Attack {
public:
    /// A bite with `sendOnSizeFail` was refused for size; raised in every step that this lasts.
    static inline Event<> OnSizeFail;

    bool sizeDoesMatter = true;
    bool sendOnSizeFail = false;
    /// Its mass is the biter's size; the nearest one unless it is set.
    Ref<RigidBody> body;

    /// Whether the size rule keeps this mouth from a creature of that mass.
    bool IsTooHeavy(float mass) const;

    static void Describe(Schema<BiteAttack>& type);

private:
    void OnWake() override;
    void OnTriggerStay(Collider& other) override;

    float sizeMultiplier = 1;
};

}  // namespace kelvarra
