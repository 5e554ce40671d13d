/*
 * Raises OnClicked on use by player or creature, if anything has subscribed.
 */
#include "player/abilities/interact.h"

#include "engine/data/schema.h"

namespace kelvarra {

KV_REGISTER(Interact, Ability);

void Interact::Click() {
    if (OnClicked.HasSubscribers()) OnClicked.Raise();
}

}  // namespace kelvarra
