/*
 * Bites what stays in the trigger, step after step, once the size rule lets it through. The rule
 * compares the prey's mass with that of the biter's body, scaled by a multiplier that is chosen on
 * waking.
 */
#include "creatures/attacks/bite_attack.h"

#include "creatures/creature.h"
#include "creatures/life/creature_life.h"
#include "creatures/life/obstacle_life.h"
#include "engine/data/schema.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace kelvarra {
namespace {

constexpr float kPlayerSizeMultiplier = 2;
constexpr float kCreatureSizeMultiplier = 0.5f;

}  // namespace

KV_REGISTER(BiteAttack, Attack);

void BiteAttack::Describe(Schema<BiteAttack>& type) {
    type.Field("sizeDoesMatter", &BiteAttack::sizeDoesMatter);
    type.Field("sendOnSizeFail", &BiteAttack::sendOnSizeFail);
    type.Field("body", &BiteAttack::body);
}

void BiteAttack::OnWake() {
    if (!body) body = Object().FindInParents<RigidBody>();
    // Chosen once from the layer at waking; a later change of layer does not alter it.
    sizeMultiplier = Object().GetLayer() == Layer::Named("Player") ? kPlayerSizeMultiplier : kCreatureSizeMultiplier;
}

void BiteAttack::OnTriggerStay(Collider& other) {
    const Ref<Destructible> target = other.Find<Destructible>();
    if (!target || !isActive) return;
    if (sizeDoesMatter && !target->ignoreSize) {
        const Ref<CreatureLife> prey = target.As<CreatureLife>();
        // Without a creature's mass to compare, only an obstacle may be bitten.
        if (!prey || !prey->cRigidbody2D) {
            if (!target.As<ObstacleLife>()) return;
        } else if (IsTooHeavy(prey->cRigidbody2D->Mass())) {
            if (sendOnSizeFail) OnSizeFail.Raise();
            return;
        }
    }
    DealDamage(target, Position());
}

bool BiteAttack::IsTooHeavy(float mass) const {
    if (!sizeDoesMatter || (creature && (creature->hasFrenzy || creature->ignoreEnemySize))) return false;
    // Equal counts as too heavy: with a body of mass 4 the player is refused at 8, another
    // creature at 2.
    return mass >= body->Mass() * sizeMultiplier;
}

}  // namespace kelvarra
