/*
 * Spawns the level's fish from the active character's data and publishes them through statics of
 * `Player`. `OnStart` resets that shared state, spawns the main fish and then any friend, and
 * raises `OnPlayerSpawned` last, so listeners find the whole set. `ActivatePlayer` relies on the
 * `currentPlayer` that this leaves behind.
 */
#include "player/player_spawn_point.h"

#include "engine/data/schema.h"
#include "meta/characters/character_manager.h"
#include "player/input_controller.h"
#include "player/player.h"

namespace kelvarra {

KV_REGISTER(PlayerSpawnPoint, Component);

void PlayerSpawnPoint::Describe(Schema<PlayerSpawnPoint>& type) {
    type.Field("playerTransform", &PlayerSpawnPoint::playerTransform).Required();
    type.Field("spawnActive", &PlayerSpawnPoint::spawnActive);
    type.Field("isIntro", &PlayerSpawnPoint::isIntro);
    type.Field("startScale", &PlayerSpawnPoint::startScale).AtLeast(0);
    type.Operation("ActivatePlayer", &PlayerSpawnPoint::ActivatePlayer);
}

// `HasFriend` is settled before either fish is instantiated. The friend is spawned at its own
// index but switched off at once, whatever `spawnActive` says.
void PlayerSpawnPoint::OnStart() {
    Character& character = CharacterManager::Instance().GetActiveCharacter();
    const Ref<Character> friendCharacter = character.GetActiveCharacterFriend();
    Player::playerCharacters.clear();
    Player::HasFriend = static_cast<bool>(friendCharacter);

    SpawnMain(character);
    if (friendCharacter) Spawn(*friendCharacter, Player::kFriendIndex).Object().SetActive(false);
    OnPlayerSpawned.Raise();
}

// A `startScale` of 0 skips `Hatch`, so the fish keeps what its model gives it.
Player& PlayerSpawnPoint::Spawn(Character& character, int index) const {
    Player& fish = character.modelReference.Load().Instantiate(Position()).Get<Player>();
    if (startScale > 0) fish.Hatch(startScale);
    Player::playerCharacters[index] = fish;
    return fish;
}

// `player` must be set before the lines that use it to switch the fish on or off and to make the
// marker. `Player::playerTransform` ends up referring to the new copy, not to the template.
void PlayerSpawnPoint::SpawnMain(Character& character) {
    Player& fish = Spawn(character, Player::kMainIndex);
    player = fish.Object();
    Player::currentPlayer = fish;
    fish.isMainPlayer = true;
    fish.Get<InputController>().SetEnabled(isIntro);
    player->SetActive(spawnActive);
    Player::playerTransform = playerTransform->Instantiate(fish.Position(), 0, player.Get());
}

// Being static, it reaches the fish through `Player::currentPlayer`, so `OnStart` must have run.
// Listeners then hear the event a second time.
void PlayerSpawnPoint::ActivatePlayer() {
    Player::currentPlayer->Object().SetActive(true);
    OnPlayerSpawned.Raise();
}

}  // namespace kelvarra
