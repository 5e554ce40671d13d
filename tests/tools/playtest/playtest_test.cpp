#include <sstream>

#include <gmock/gmock.h>

#include "engine/command_line.h"
#include "playtest/game_run.h"
#include "playtest/pilot/pilot.h"
#include "playtest/probes.h"
#include "playtest/script.h"

namespace kelvarra {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

void Play(const std::string& text) {
    std::istringstream stream(text);
    GameRun game({});
    Script(stream, "script").Play(game);
}

std::string HashOfARun(uint64_t seed, bool draws) {
    GameRun game({.engine = {.seed = seed}});
    Referable painter;
    if (draws) game.OnFrameRun.Subscribe(&painter, [&] { game.GetGraphics().Prepare(); });
    game.Boot();
    game.GetPilot().Play(24);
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
    for (const char* script :
         {"swim 3", "wait", "wait soon", "tap \"Open", "print mood", "wait 0\nset A 1", "key Nope"}) {
        EXPECT_THAT([&] { Play(script); }, ThrowsMessage<UsageError>(HasSubstr("script:"))) << script;
    }
}

}  // namespace
}  // namespace kelvarra
