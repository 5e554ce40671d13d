/*
 * Shows the image of the current fish and tints its frame by whether that fish is the main one.
 * Spawns, switches and the component's own start all end in OnPlayerSwitch, so the portrait is set
 * whichever of them comes first.
 */
#include "ui/hud/meters/player_icon_gui.h"

#include "engine/data/schema.h"
#include "engine/ui/image.h"
#include "meta/characters/character.h"
#include "player/player.h"
#include "player/player_spawn_point.h"

namespace kelvarra {

KV_REGISTER(PlayerIconGUI, Component);

void PlayerIconGUI::Describe(Schema<PlayerIconGUI>& type) {
    type.Field("playerIcon", &PlayerIconGUI::playerIcon).Required();
    type.Field("border", &PlayerIconGUI::border).Required();
    type.Field("sizeContainer", &PlayerIconGUI::sizeContainer).Required();
    type.Field("playerColor", &PlayerIconGUI::playerColor);
    type.Field("friendColor", &PlayerIconGUI::friendColor);
}

void PlayerIconGUI::OnWake() {
    Player::OnPlayerSwitch.Subscribe(this, &PlayerIconGUI::OnPlayerSwitch);
    PlayerSpawnPoint::OnPlayerSpawned.Subscribe(this, &PlayerIconGUI::OnPlayerSpawned);
}

void PlayerIconGUI::OnPlayerSpawned() {
    // A start before any fish exists does nothing, and the spawn event fills the portrait in
    // later.
    if (Player::currentPlayer) OnPlayerSwitch(*Player::currentPlayer);
}

void PlayerIconGUI::OnPlayerSwitch(Player& newPlayer) {
    playerIcon->sprite = newPlayer.character->characterImage;
    if (!punch_.IsPlaying()) punch_ = Tween::PunchScale(playerIcon, 1.1f, 0.5f, 7, 0.2f);
    // Compares addresses, so it is the very object that counts and not its character.
    border->color = sizeContainer->color = Player::GetMainPlayer() == &newPlayer ? playerColor : friendColor;
}

}  // namespace kelvarra
