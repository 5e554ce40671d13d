/*
 * Holds the table of commands that a playtest script can use and finds the entry for a line.
 * CommandFor picks the entry by the first word and checks the number of words against the entry's
 * form; the entry's function then gets the remaining words and acts on the GameRun through its
 * hands, its pilot or a helper. A badly written line ends in a UsageError, while a game that is
 * not as the script expects ends in a PlaytestFailure.
 */
#include "playtest/commands.h"

#include <fmt/format.h>

#include "engine/command_line.h"
#include "playtest/game_run.h"
#include "playtest/looking.h"
#include "playtest/monkey.h"
#include "playtest/pilot/pilot.h"
#include "playtest/probes.h"
#include "playtest/set_up.h"
#include "playtest/survey.h"

namespace kelvarra {
namespace {

// A missing word counts as 0, which is how the optional SECONDS of tap, try and key get their
// value.
float NumberAt(const Words& words, size_t index) {
    return index < words.size() ? ParseArgument<float>(words[index]) : 0;
}

// Reads two words in a row, x at index and y after it.
Vec2 PointAt(const Words& words, size_t index) {
    return {NumberAt(words, index), NumberAt(words, index + 1)};
}

/// Scripts count pixels as a picture does, downwards.
Vec2 Upwards(Vec2 pixels) {
    return {pixels.x, -pixels.y};
}

// Turns a point measured from the top left into one measured from the bottom left: on a screen
// 1000 high, y 300 becomes -300 + 1000 = 700. Offsets such as DX DY go through Upwards alone,
// since they have no origin to move.
Vec2 ScreenPointAt(const GameRun& game, const Words& words, size_t index) {
    return Upwards(PointAt(words, index)) + Vec2(0, game.Options().screenSize.y);
}

void Stick(GameRun& game, const Words& words) {
    // The form lets one or two words through, and a single word makes sense only as off.
    if (words.size() == 1 && words[0] != "off") throw UsageError("expected stick X Y or stick off");
    if (words.size() == 1) {
        game.GetHands().ReleaseStick();
    } else if (!game.GetHands().Steer(PointAt(words, 0))) {
        throw PlaytestFailure("expected a stick on the screen, found none");
    }
    // Steering or releasing runs a frame here, so the next command meets a game that has had the
    // new stick position.
    game.RunFrame();
}

void PressKey(GameRun& game, const Words& words) {
    try {
        game.GetHands().PressKey(words[0], NumberAt(words, 1));
    } catch (const std::invalid_argument& unknownKey) {
        // An unknown key name is a mistake in the script, so it is reported as wrong usage.
        throw UsageError(unknownKey.what());
    }
}

/// Also ends as soon as the probe holds: `pilot 120 boss.phase == 2`.
void LetPilotPlay(GameRun& game, const Words& words) {
    // The form alone would also admit two or three words, a probe without its operator or value,
    // so the count is narrowed here.
    if (words.size() != 1 && words.size() != 4) throw UsageError("expected pilot SECONDS [PROBE OP VALUE]");
    std::function<bool()> isDone;
    // Holding words by reference is enough, because Play is done with the condition before this
    // function returns. With one word isDone stays empty and the time alone ends the play.
    if (words.size() == 4) isDone = [&words] { return Compare(ReadProbe(words[1]), words[2], words[3]); };
    game.GetPilot().Play(NumberAt(words, 0), isDone);
}

void Restart(GameRun& game, const Words&) {
    game.Quit();
    // Checked between quitting and booting, so a fault raised by the shutdown is reported as such
    // and not blamed on the new start.
    GameRun::ExpectNoFaults();
    game.Boot();
}

// clang-format off
const Command kCommands[] = {
    {"wait SECONDS", [](GameRun& game, const Words& words) { game.RunFor(NumberAt(words, 0)); }},
    {"tap NAME [SECONDS]", [](GameRun& game, const Words& words) {
        game.GetHands().Tap(Hands::Locate(words[0]), NumberAt(words, 1));
    }},
    // As a player taps what is there to tap, and passes on when it is not.
    {"try NAME [SECONDS]", [](GameRun& game, const Words& words) {
        if (Hands::CanTap(words[0])) game.GetHands().Tap(Hands::Locate(words[0]), NumberAt(words, 1));
    }},
    {"touch X Y", [](GameRun& game, const Words& words) { game.GetHands().Tap(ScreenPointAt(game, words, 0)); }},
    {"drag NAME DX DY", [](GameRun& game, const Words& words) {
        game.GetHands().Drag(Hands::Locate(words[0]), Upwards(PointAt(words, 1)));
    }},
    {"swipe X Y DX DY", [](GameRun& game, const Words& words) {
        game.GetHands().Drag(ScreenPointAt(game, words, 0), Upwards(PointAt(words, 2)));
    }},
    {"stick X|off [Y]", Stick},
    {"key NAME [SECONDS]", PressKey},
    {"pilot SECONDS [PROBE] [OP] [VALUE]", LetPilotPlay},
    {"monkey SECONDS", [](GameRun& game, const Words& words) { LetMonkeyPlay(game, NumberAt(words, 0)); }},
    {"restart", Restart},
    {"reinstall", [](GameRun& game, const Words&) { game.Reinstall(); }},
    {"clock +HOURS", [](GameRun& game, const Words& words) {
        // Hours are read as a double, so half an hour can be written as 0.5.
        game.MoveCalendar(std::chrono::hours(1) * ParseArgument<double>(words[0]));
    }},

    {"set KEY VALUE", SetPreference},
    {"own CHARACTER POINTS", OwnCharacter},
    {"befriend CHARACTER LEVEL", Befriend},
    {"open LEVEL", OpenLevel},
    {"spoil FILE truncate|garbage|mistype", SpoilSave},
    {"disk full|free", FillDisk},
    {"give CURRENCY AMOUNT", GiveCurrency},
    {"scene PATH", LoadSceneFile},
    {"spawn TEMPLATE X Y", SpawnTemplate},
    {"move OBJECT X Y", MoveObject},
    {"earn POINTS", EarnScore},
    {"hurt DAMAGE", HurtFish},
    {"call OBJECT Component.Operation [VALUE]", CallOperation},

    {"expect PROBE OP VALUE", ExpectProbe},
    {"until PROBE OP VALUE within SECONDS", AwaitProbe},
    {"print PROBE", PrintProbe},
    {"buttons", PrintButtons},
    {"survey [LEVEL]", SurveyLevels},
    {"shot FILE.png", TakeShot},
    {"view FILE.png LEFT BOTTOM RIGHT TOP", TakeView},
};
// clang-format on

}  // namespace

// The form is both the help text and the rule. For `key NAME [SECONDS]` its two spaces give at
// most 3 words, and its one bracket brings the least down to 2. A new form must therefore give
// each optional word its own brackets and have no other spaces. The line must hold at least one
// word.
const Command& CommandFor(const Words& line) {
    for (const Command& command : kCommands) {
        // A form without a space, such as restart, is compared whole, because substr then takes
        // everything.
        if (command.form.substr(0, command.form.find(' ')) != line.front()) continue;
        const auto most = static_cast<size_t>(std::ranges::count(command.form, ' ')) + 1;
        const auto least = most - static_cast<size_t>(std::ranges::count(command.form, '['));
        // Both limits count the command's own name, as line still includes it.
        if (line.size() < least || line.size() > most) throw UsageError(fmt::format("expected {}", command.form));
        return command;
    }
    throw UsageError("unknown command " + line.front());
}

}  // namespace kelvarra
