#include "playtest/monkey.h"

#include <array>

#include "engine/graphics/screen.h"
#include "engine/random.h"
#include "playtest/game_run.h"

namespace kelvarra {
namespace {

constexpr std::array kKeys{"Escape", "Space", "H", "J", "K", "L", "E", "Return", "W", "A", "S", "D"};
/// Half of its actions follow the last at once, to catch what double taps break.
constexpr float kLongestPause = 0.8f;

void Act(Hands& hands, Random& random) {
    const Vec2 anywhere{random.Float(0, Screen::Size().x), random.Float(0, Screen::Size().y)};
    const int choice = random.Percent();
    if (choice < 50) {
        // A control that something has just moved over is left out.
        std::vector<std::string> names = Hands::Tappable();
        std::erase_if(names, [](const std::string& name) { return !Hands::CanTap(name); });
        const Vec2 point = names.empty() ? anywhere : Hands::Locate(random.Pick(names));
        for (int taps = random.Percent() < 25 ? 2 : 1; taps > 0; --taps) hands.Tap(point);
    } else if (choice < 60) {
        hands.Tap(anywhere);
    } else if (choice < 72) {
        hands.Drag(anywhere, random.InCircle(Screen::Size().y));
    } else if (choice < 90) {
        hands.Steer(random.Direction());
    } else if (choice < 93) {
        hands.ReleaseStick();
    } else {
        hands.PressKey(random.Pick(kKeys));
    }
}

}  // namespace

void LetMonkeyPlay(GameRun& game, float seconds) {
    Random random(game.Options().engine.seed + Time::FrameCount());
    for (const double end = Time::Now(Clock::Real) + seconds; Time::Now(Clock::Real) < end;) {
        Act(game.GetHands(), random);
        game.RunFor(std::max(GameRun::kFrame, random.Float(-kLongestPause, kLongestPause)));
    }
    game.GetHands().ReleaseStick();
}

}  // namespace kelvarra
