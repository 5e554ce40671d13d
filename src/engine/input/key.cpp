/*
 * Converts between key names, data and SDL scancodes, so that keys compare as plain numbers.
 */
#include "engine/input/key.h"

#include <stdexcept>

#include <SDL.h>

#include "engine/data/node.h"

namespace kelvarra {

Key::Key(const char* name) : code_(SDL_GetScancodeFromName(name)) {
    if (code_ == SDL_SCANCODE_UNKNOWN) {
        throw std::invalid_argument(std::string("expected a key such as W, Left or Space, found \"") + name + '"');
    }
}

// Stores the code unchecked, unlike the constructor from a name, which throws for an unknown one.
Key Key::FromScanCode(int code) {
    Key key;
    key.code_ = code;
    return key;
}

Key Key::FromData(const Node& node, Reader&) {
    return node.Text();
}

std::string Key::Name() const {
    return SDL_GetScancodeName(static_cast<SDL_Scancode>(code_));
}

}  // namespace kelvarra
