/*
 * Plays short text scripts against the game and checks how they end: with a PlaytestFailure when
 * the game does not do what the script expects, or a UsageError when the script itself cannot be
 * used. Play starts a new GameRun for its text and lets the exception through to the caller. Tests
 * that need other content put a temporary folder ahead of the data folders in RunOptions. The
 * first test uses no script: it drives the pilot directly and compares runs by the hash probe.
 */
#include <sstream>

#include <gmock/gmock.h>

#include "engine/command_line.h"
#include "playtest/game_run.h"
#include "playtest/pilot/pilot.h"
#include "playtest/probes.h"
#include "playtest/script.h"
#include "support/temp_folder.h"

namespace kelvarra {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

void Play(const std::string& text, const RunOptions& options = {}) {
    std::istringstream stream(text);
    GameRun game(options);
    Script(stream, "script").Play(game);
}

std::string HashOfARun(uint64_t seed, bool draws) {
    GameRun game({.engine = {.seed = seed}});
    Referable painter;
    // Preparing the graphics on each frame is the one difference between the two modes.
    // Subscribing before Boot keeps early frames from being missed.
    if (draws) game.OnFrameRun.Subscribe(&painter, [&] { game.GetGraphics().Prepare(); });
    game.Boot();
    game.GetPilot().Play(24);
    // Equal hashes would prove little if the pilot had done nothing. ReadProbe is given no run, so
    // both probes are read while game is still alive.
    EXPECT_TRUE(Compare(ReadProbe("score"), ">", "0"));
    return ReadProbe("hash");
}

TEST(Playtest, OneSeedGivesOneRunWhetherItIsDrawnOrNot) {
    const std::string undrawn = HashOfARun(5, false);
    EXPECT_EQ(HashOfARun(5, true), undrawn);
    EXPECT_NE(HashOfARun(6, false), undrawn);
}

TEST(Playtest, AFailureGivesItsLineWhatWasExpectedAndWhatWasFound) {
    const std::pair<std::string, std::string> cases[] = {
        {"set GEMS 12\n# a comment\nexpect currency.Gem > 12", "script:3: expected currency.Gem > 12, found 12"},
        {"until scene == 'No Such' within 1", "script:1: expected scene == No Such within 1, found Lost Love"},
        {"wait 1\ntap Resume", "script:2: expected to reach \"Resume\", but it is hidden"},
        {"wait 1\ncall Goal Object.Explode", "script:2: data: expected an operation"},
    };
    for (const auto& [script, message] : cases) {
        EXPECT_THAT([&] { Play(script); }, ThrowsMessage<PlaytestFailure>(HasSubstr(message)));
    }
}

TEST(Playtest, ABadScriptIsNotAFailureOfTheGame) {
    for (const char* script : {"swim 3", "wait", "wait soon", "tap \"Open", "print mood", "wait 0\nset A 1", "key Nope",
                               "survey \"Sponge Gardens\""}) {
        EXPECT_THAT([&] { Play(script); }, ThrowsMessage<UsageError>(HasSubstr("script:"))) << script;
    }
}

TEST(Playtest, TheMonkeyFailsOnANegativeBalanceAndOnAScreenWithNoWayOut) {
    TempFolder overlay;
    WriteFile(overlay.Path() / "scenes/quiet.yaml", "objects: []");
    RunOptions options;
    options.engine.assets.data.insert(options.engine.assets.data.begin(), overlay.Path());
    const std::pair<std::string, std::string> cases[] = {
        {"give Gem -50\nmonkey 2", "script:2: expected every balance at 0 or more, found Gem -40"},
        {"scene scenes/quiet\nmonkey 30",
         "script:2: expected a button to tap or the stick, found neither on scene quiet"},
    };
    for (const auto& [script, message] : cases) {
        EXPECT_THAT([&] { Play(script, options); }, ThrowsMessage<PlaytestFailure>(HasSubstr(message)));
    }
}

// A room with the goal, a gap that only a small fish slips through, a chamber behind it, and a coin in the rock.
constexpr const char* kTrappingLevel = R"(
extends: levels/adventure
level: levels/reef/levels#sponge_garden
goal: [100, 0]
objects:
  - use: scenery/reef/terrain
    Terrain:
      points: [[-80, -60, corner], [260, -60, corner], [260, 60, corner], [-80, 60, corner]]
      holes: [[[-50, -30, corner], [150, -30, corner], [150, -2, corner], [160, -2, corner], [160, -30, corner], [230, -30, corner], [230, 30, corner], [160, 30, corner], [160, 2, corner],
               [150, 2, corner], [150, 30, corner], [-50, 30, corner]]]
  - {use: pickups/coin, at: [0, 38]}
)";

TEST(Playtest, ASurveyFindsWhereAGrownFishIsShutInAndWhatCannotBeReached) {
    EXPECT_NO_THROW(Play("survey \"Sponge Garden\""));

    TempFolder overlay;
    WriteFile(overlay.Path() / "levels/reef/sponge_garden.yaml", kTrappingLevel);
    RunOptions options;
    // The overlay answers first for this path, so the survey that just passed now meets the
    // trapping level. Its gap spans y -2 to 2 at x 150 to 160: a small fish gets through and, once
    // grown, cannot return from the chamber beyond. The expected text stops at "[16" so that any
    // spot such as [165, 0] matches, and the coin at y 38 lies past the room's edge at 30.
    options.engine.assets.data.insert(options.engine.assets.data.begin(), overlay.Path());
    EXPECT_THAT(
        [&] { Play("survey \"Sponge Garden\"", options); },
        ThrowsMessage<PlaytestFailure>(AllOf(HasSubstr("Sponge Garden: a fish grown to scale 4.1 is shut in at [16"),
                                             HasSubstr("Sponge Garden: out of reach: [0, 38]"))));
}

}  // namespace
}  // namespace kelvarra
