#pragma once

#include <fmt/format.h>

#include "creatures/ai/creature_ai.h"
#include "creatures/attacks/bite_attack.h"
#include "creatures/life/player_life.h"
#include "engine/data/resources.h"
#include "engine/physics/rigid_body.h"
#include "player/input_controller.h"
#include "player/player.h"
#include "support/game_test.h"

namespace kelvarra {

/// Open water with an unsteered Pip at the origin, as big and as strong as at the start of the game.
class WildTest : public GameTest {
protected:
    static constexpr float kPipLife = 60;

    /// `objects` is a YAML list of what else is there.
    void StartWater(const std::string& objects, float pipScale = 1.3f) {
        StartScene(fmt::format(R"(
- {{name: Camera, Camera: {{}}}}
- {{name: Manager, LevelManager: {{isHomeLevel: true}}}}
- {{name: Pip, use: fish/playable, sprite: fish/pip, character: characters/pip}}
{})",
                               objects));
        Pip().Object().SetLocalScale(pipScale);
        Pip().inputController->SetEnabled(false);
        Player::playerTransform = Pip().Object();
    }

    static Player& Pip() { return The<Player>("Pip"); }
    static float Distance(const Creature& creature) { return glm::distance(creature.Position(), Pip().Position()); }
};

}  // namespace kelvarra
