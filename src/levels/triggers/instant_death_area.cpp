/*
 * Looks for a Player through the collider that enters and, if it finds one, calls Destroyed on its
 * playerLife, naming this area as the attack.
 */
#include "levels/triggers/instant_death_area.h"

#include "creatures/life/player_life.h"
#include "engine/data/schema.h"
#include "engine/physics/collider.h"
#include "player/player.h"

namespace kelvarra {

KV_REGISTER(InstantDeathArea, Attack);

void InstantDeathArea::OnTriggerEnter(Collider& other) {
    if (const auto player = other.Find<Player>()) player->playerLife->Destroyed(this);
}

}  // namespace kelvarra
