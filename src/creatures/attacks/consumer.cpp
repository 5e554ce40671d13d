/*
 * Swallows loose bodies by deactivating them and passes the player to an attack instead. What it
 * swallows is listed, if wanted, before OnConsumed is raised, so listeners find the body inactive
 * and already in the list.
 */
#include "creatures/attacks/consumer.h"

#include "creatures/attacks/attack.h"
#include "creatures/life/player_life.h"
#include "engine/data/schema.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace kelvarra {

KV_REGISTER(Consumer, Component);

void Consumer::Describe(Schema<Consumer>& type) {
    type.Field("attack", &Consumer::attack);
    type.Field("layers", &Consumer::layers);
    type.Field("saveConsumedObject", &Consumer::saveConsumedObject);
    type.Field("OnConsumed", &Consumer::OnConsumed);
}

void Consumer::OnTriggerEnter(Collider& other) {
    SceneObject& caught = other.Object();
    if (caught.HasTag("Player")) {
        if (attack) attack->DealDamage(caught.Find<PlayerLife>(), Position());
        // The player is never swallowed, even if the mask contains that layer.
        return;
    }
    const Ref<RigidBody> body = caught.Find<RigidBody>();
    if (!body || !layers.Contains(caught.GetLayer())) return;
    caught.SetActive(false);
    if (saveConsumedObject) consumedBodies.push_back(body);
    OnConsumed.Raise(*body);
}

}  // namespace kelvarra
