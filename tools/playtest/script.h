#pragma once

#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

namespace kelvarra {

/// Something that a script expected of the game did not hold; the run exits with 1.
struct PlaytestFailure : std::runtime_error {
    using runtime_error::runtime_error;
};

using Words = std::vector<std::string>;

class GameRun;

/// A list of commands, one a line, with words quoted as in a shell and `#` comments.
class Script {
public:
    /// Throws UsageError for an unknown command or a wrong number of words, before anything has run.
    Script(std::istream& text, std::string name);

    /// Throws PlaytestFailure or UsageError, with the script's name and line.
    void Play(GameRun& game) const;

private:
    struct Line {
        int number;
        Words words;
    };

    std::string Located(int line, const std::exception& error) const;

    std::string name_;
    std::vector<Line> lines_;
};

}  // namespace kelvarra
