#pragma once

#include "creatures/ai/creature_ai.h"
#include "creatures/attacks/bite_attack.h"
#include "creatures/life/player_life.h"
#include "engine/physics/rigid_body.h"
#include "player/player.h"
#include "support/game_test.h"

namespace kelvarra {

/// Open water with a camera, a joystick, and Pip at the origin, facing right and ready to be steered.
///
/// Tests may use `test/dummy`, a wild fish of 100 life, 3 points and a bite of 4 that does nothing by itself, and hit
/// things with `Hazard`.
class ArenaTest : public GameTest {
protected:
    ArenaTest();

    /// `objects` is a YAML list, and `level` further fields of the level manager.
    void StartArena(const std::string& objects = "", const std::string& level = "");

    static Player& Fish() { return *Player::currentPlayer; }
    static CreatureAI& Wild(std::string_view name = "dummy") { return The<CreatureAI>(name); }
    /// Puts that character's fish under control, with Buddy as its friend: for `beforeLoading`.
    static void PlayWithBuddy(const std::string& character);
    /// An attack that belongs to nobody, at (0, -50).
    static Attack& Hazard(float damage, DamageType type = DamageType::Light);

    /// Set before the arena starts: a second Pip, called Buddy, plays along.
    bool withFriend = false;
    /// Set before the arena starts: further fields of the spawn point.
    std::string spawnFields;
    /// Runs once the game has started and before the arena is loaded.
    std::function<void()> beforeLoading;
};

}  // namespace kelvarra
