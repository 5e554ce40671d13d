/*
 * Steers a body at the current player by resetting its velocity at a fixed interval.
 */
#include "player/abilities/move_towards_player.h"

#include "engine/data/schema.h"
#include "engine/physics/rigid_body.h"
#include "player/player.h"

namespace kelvarra {

KV_REGISTER(MoveTowardsPlayer, Component);

void MoveTowardsPlayer::Describe(Schema<MoveTowardsPlayer>& type) {
    type.Field("body", &MoveTowardsPlayer::body).Required();
    type.Field("moveTowardsSpeed", &MoveTowardsPlayer::moveTowardsSpeed);
    type.Field("interval", &MoveTowardsPlayer::interval).Above(0);
}

// Once a check finds no current player the routine ends, and it takes another OnEnable to start
// it.
Routine MoveTowardsPlayer::Home() {
    while (Player::currentPlayer) {
        // Normalising keeps the speed the same at any distance.
        body->velocity = Normalized(Player::currentPlayer->Position() - body->Position()) * moveTowardsSpeed;
        co_await Wait(interval);
    }
}

}  // namespace kelvarra
