#pragma once

#include <string_view>

#include "playtest/script.h"

namespace kelvarra {

struct Command {
    /// As the manual writes it, which also gives the number of words: `drag NAME DX DY`, `key NAME [SECONDS]`.
    std::string_view form;
    /// Gets the words after the first.
    void (*run)(GameRun& game, const Words& arguments);
};

/// Throws UsageError when no command has that name and number of words.
const Command& CommandFor(const Words& line);

}  // namespace kelvarra
