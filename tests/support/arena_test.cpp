/*
 * Builds a small sea scene from YAML text and starts it. The constructor writes the assets that
 * tests share; StartArena then writes the scene, starts the engine and loads it, in that order,
 * since files may be written only before the engine starts. Fields set on the fixture beforehand
 * add a friend or a last step before loading.
 */
#include "support/arena_test.h"

#include "engine/data/resources.h"
#include "meta/characters/character_manager.h"

namespace kelvarra {

ArenaTest::ArenaTest() {
    Write("test/dummy", R"(
extends: creatures/swimmer
sprite: creatures/sprat
CreatureAI: {movementSpeed: 110, rotateSpeed: 120, biteAttack: ./Mouth, attacks: ./Mouth, emojiPosition: ./Emoji,
             cSkinnedMeshRenderer: ./Body, cSpriteMeshInstace: ./Body}
CreatureLife: {maxLife: 100, scorePoints: 3, damageTakenForceMultiplier: 10, creatureDeathEffect: effects/creature_death}
with:
  Mouth: {BiteAttack: {damage: 4}}
)");
    Write("test/buddy_fish", "{extends: fish/pip, name: Buddy, character: test/buddy}");
    Write("test/buddy", "Character: {key: buddy, modelReference: test/buddy_fish, life: 30, attack: 17, size: 1}");
    Write("Singletons/CharacterManager", "CharacterManager: {characters: [characters/pip, test/buddy]}");
}

void ArenaTest::StartArena(const std::string& objects, const std::string& level) {
    // Ends an arena that still runs, so a test may call this again and the scene file is rewritten
    // with no engine up.
    Stop();
    // Doubled braces come out of the formatting as single ones, so `{{{}}}` wraps `level` in one
    // pair. An empty `level` leaves a trailing comma, which YAML allows in a flow mapping.
    Write("test/arena", fmt::format(R"(objects:
- {{name: Camera, Camera: {{}}, CameraFollow: {{}}}}
- {{name: Level, LevelManager: {{{}}}}}
- {{name: Canvas, Canvas: {{}}, children: [{{use: kit/joystick, JoystickController: {{}}}}]}}
- {{name: Start, PlayerSpawnPoint: {{playerTransform: fish/marker, isIntro: true, {}}}}}
- {{name: Hazard, at: [0, -50], Attack: {{}}}}
{})",
                                    "dontLoadPlayerGUI: true, setCameraWalls: false, " + level, spawnFields, objects));
    Start();
    // Needs the engine started above, because it works on the running game's character manager and
    // loaded characters.
    if (withFriend) PlayWithBuddy("characters/pip");
    if (beforeLoading) beforeLoading();
    LoadScene("test/arena");
}

void ArenaTest::PlayWithBuddy(const std::string& character) {
    CharacterManager& characters = CharacterManager::Instance();
    Character& fish = Resources::Load<Character>(character);
    Character& buddy = Resources::Load<Character>("test/buddy");
    characters.ClaimCharacter(fish, true);
    characters.ClaimCharacter(buddy, false);
    FriendProgress friendship = fish.ClaimOrUpgradeFriend(buddy);
    fish.ActivateFriend(friendship, buddy);
}

// Changes the scene's one Hazard object in place, so a second call also alters what an earlier
// reference sees.
Attack& ArenaTest::Hazard(float damage, DamageType type) {
    Attack& hazard = The<Attack>("Hazard");
    hazard.damage = damage;
    hazard.attackType = type;
    return hazard;
}

}  // namespace kelvarra
