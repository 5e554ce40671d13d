/*
 * Reads a playtest script into numbered commands and runs them against a game. The constructor
 * splits and checks the whole text first, so a mistake on the last line stops the script before
 * the first has run. Play then goes line by line, and both put the script's name and line before
 * an error.
 */
#include "playtest/script.h"

#include <cctype>
#include <optional>

#include <fmt/format.h>

#include "engine/command_line.h"
#include "playtest/commands.h"
#include "playtest/game_run.h"

namespace kelvarra {
namespace {

Words SplitWords(const std::string& line) {
    Words words;
    std::optional<std::string> word;
    char quote = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        const char letter = line[i];
        if (!quote && std::isspace(static_cast<unsigned char>(letter))) {
            if (word) words.push_back(*std::exchange(word, std::nullopt));
            continue;
        }
        // Only at the start of a word does `#` begin a comment, so `a#b` stays one word.
        if (!word && letter == '#') break;
        // A quote starts a word even if nothing follows, so `""` gives an empty argument instead
        // of none.
        if (!word) word.emplace();
        if (letter == '\\' && quote != '\'' && i + 1 < line.size()) {
            *word += line[++i];
        } else if (quote ? letter == quote : letter == '"' || letter == '\'') {
            quote = quote ? 0 : letter;
        } else {
            *word += letter;
        }
    }
    if (quote) throw UsageError("a quote is not closed");
    if (word) words.push_back(*word);
    return words;
}

}  // namespace

Script::Script(std::istream& text, std::string name) : name_(std::move(name)) {
    std::string line;
    for (int number = 1; std::getline(text, line); ++number) {
        try {
            const Words words = SplitWords(line);
            if (words.empty()) continue;
            // Called only for its check; the result is looked up again in Play.
            CommandFor(words);
            lines_.push_back({number, words});
        } catch (const UsageError& error) {
            throw UsageError(Located(number, error));
        }
    }
}

void Script::Play(GameRun& game) const {
    for (const auto& [number, words] : lines_) {
        try {
            if (words.front() != "set") game.Boot();
            CommandFor(words).run(game, {words.begin() + 1, words.end()});
            // Quitting before the check for faults lets those of the shutdown count against the
            // last line.
            if (number == lines_.back().number) game.Quit();
            GameRun::ExpectNoFaults();
        } catch (const UsageError& error) {
            throw UsageError(Located(number, error));
        } catch (const std::exception& error) {
            throw PlaytestFailure(Located(number, error));
        }
    }
}

std::string Script::Located(int line, const std::exception& error) const {
    return fmt::format("{}:{}: {}", name_, line, error.what());
}

}  // namespace kelvarra
