/*
 * Starts the arena, then lays the level's interface over it and makes the game active, so that
 * tests can stroke keys and read labels.
 */
#include "support/hud_test.h"

#include "core/flow/game_manager.h"
#include "engine/data/resources.h"
#include "engine/input/input.h"
#include "engine/ui/label.h"

namespace kelvarra {

void HudTest::StartHud(const std::string& objects, const std::string& level) {
    StartArena(objects, level);
    Resources::Template("interface/level").Instantiate();
    GameManager::SetState(GameState::Active);
    RunFrames(2);
}

void HudTest::Stroke(Key key, float seconds) {
    Input::FeedKeyDown(key);
    // By default the key stays down for exactly one frame.
    RunFor(seconds);
    Input::FeedKeyUp(key);
    RunFrames(2);
}

std::string HudTest::TextOf(std::string_view labelPath) {
    return The<Label>(labelPath).Text();
}

}  // namespace kelvarra
