#pragma once

#include <string>

#include "engine/input/key.h"
#include "support/arena_test.h"

namespace kelvarra {

/// The arena with the level's real interface over it, shown and started.
class HudTest : public ArenaTest {
protected:
    void StartHud(const std::string& objects = "", const std::string& level = "");

    /// Holds a key for that long, and lets the release be seen.
    void Stroke(Key key, float seconds = kFrame);
    static std::string TextOf(std::string_view labelPath);
};

}  // namespace kelvarra
