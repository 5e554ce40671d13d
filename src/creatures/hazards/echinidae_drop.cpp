/*
 * Starts a routine when an object on one of the chosen layers enters the trigger, and drops the
 * listed urchins in order with a pause after each.
 */
#include "creatures/hazards/echinidae_drop.h"

#include "creatures/hazards/echinidae.h"
#include "engine/data/schema.h"
#include "engine/physics/collider.h"

namespace kelvarra {

KV_REGISTER(EchinidaeDrop, Component);

void EchinidaeDrop::Describe(Schema<EchinidaeDrop>& type) {
    type.Field("collisionLayers", &EchinidaeDrop::collisionLayers);
    type.Field("echinidaes", &EchinidaeDrop::echinidaes);
    type.Field("timeBetweenDrop", &EchinidaeDrop::timeBetweenDrop).AtLeast(0);
}

void EchinidaeDrop::OnTriggerEnter(Collider& other) {
    if (collisionLayers.Contains(other.Object().GetLayer())) StartRoutine(DropInTurn());
}

Routine EchinidaeDrop::DropInTurn() {
    for (const Ref<Echinidae>& urchin : echinidaes) {
        // An empty entry costs no pause: with urchin, empty, urchin and 1 second, the drops come
        // at 0 and 1.
        if (!urchin) continue;
        urchin->Drop();
        co_await Wait(timeBetweenDrop);
    }
}

}  // namespace kelvarra
