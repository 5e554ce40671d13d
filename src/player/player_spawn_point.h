#pragma once

#include "engine/scene/component.h"

namespace kelvarra {

class Character;
class Player;

/// Puts the active character's fish, and its friend's, into the level as it starts.
class PlayerSpawnPoint : public Component {
public:
    /// All the fish exist.
    static inline Event<> OnPlayerSpawned;

    /// The template of the marker that wild creatures aim at.
    Ref<SceneObject> playerTransform;
    bool spawnActive = true;
    /// The main fish can be steered at once, without waiting for the level to start.
    bool isIntro = false;
    /// Both fish start at this scale and the first size level, whatever their characters' size; 0 leaves them as
    /// those make them.
    float startScale = 0;
    /// The main fish, once it exists.
    Ref<SceneObject> player;

    /// Brings in a fish that was spawned inactive, and raises `OnPlayerSpawned` again.
    static void ActivatePlayer();

    static void Describe(Schema<PlayerSpawnPoint>& type);

private:
    void OnStart() override;
    Player& Spawn(Character& character, int index) const;
    void SpawnMain(Character& character);
};

}  // namespace kelvarra
