/*
 * Detaches the main player's pearl, if there is one; the fish that is passed in plays no part.
 */
#include "player/abilities/drop_item.h"

#include "engine/data/schema.h"
#include "levels/pickups/pearl.h"
#include "player/player.h"

namespace kelvarra {

KV_REGISTER(DropItem, Ability);

void DropItem::UseAsPlayer(Player&) const {
    const Ref<Player> carrier = Player::GetMainPlayer();
    if (carrier && carrier->pearl) carrier->pearl->Detach();
}

}  // namespace kelvarra
