#pragma once

#include <string>

#include "meta/characters/character_manager.h"
#include "player/player.h"
#include "support/game_test.h"

namespace kelvarra {

/// Plays Pip, with the real interface, in an empty adventure level into which the test places templates.
class PlacedTest : public GameTest {
protected:
    /// `objects` is a YAML list, and `with` holds changes to the level's own objects.
    void Place(const std::string& objects, const std::string& with = "") {
        Write("level", "extends: levels/adventure\nlevel: {Level: {levelKey: Lost Love}}\nwith: {" + with +
                           "}\nobjects:\n" + objects);
        Start();
        CharacterManager& characters = CharacterManager::Instance();
        characters.ClaimCharacter(*characters.characters.front(), true);
        Enter();
    }

    /// Loads the level, or loads it again.
    void Enter() {
        LoadScene("level");
        RunFor(1);
    }

    static Player& Fish() { return *Player::currentPlayer; }

    void Visit(Vec2 place, float seconds = 0.2f) {
        Fish().Object().SetPosition(place);
        RunFor(seconds);
    }
};

}  // namespace kelvarra
