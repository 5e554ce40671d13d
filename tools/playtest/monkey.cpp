#include "playtest/monkey.h"

#include <array>
#include <optional>

#include <fmt/format.h>

#include "core/flow/game_manager.h"
#include "core/settings/game_settings.h"
#include "core/wallet/currency_manager.h"
#include "engine/data/enum_names.h"
#include "engine/graphics/screen.h"
#include "engine/random.h"
#include "engine/scene/scenes.h"
#include "playtest/catalogue.h"
#include "playtest/game_run.h"
#include "playtest/probes.h"
#include "playtest/script.h"
#include "playtest/set_up.h"

namespace kelvarra {
namespace {

constexpr std::array kKeys{"Escape", "Space", "H", "J", "K", "L", "E", "Return", "W", "A", "S", "D"};
/// Half of its actions follow the last at once, to catch what double taps break.
constexpr float kLongestPause = 0.8f;
/// Longer than any load, banner or closing tween that holds the controls back.
constexpr double kLongestWithoutAWayOut = 20;
/// Long enough to look round wherever it went, short enough to spend most of its time where it was put.
constexpr double kLongestAway = 6;

void Act(Hands& hands, Random& random, const std::vector<std::string>& tappable) {
    const Vec2 anywhere{random.Float(0, Screen::Size().x), random.Float(0, Screen::Size().y)};
    const int choice = random.Percent();
    if (choice < 45) {
        const Vec2 point = tappable.empty() ? anywhere : Hands::Locate(random.Pick(tappable));
        for (int taps = random.Percent() < 25 ? 2 : 1; taps > 0; --taps) hands.Tap(point);
    } else if (choice < 50) {
        // Two buttons at once, as a hurried player's thumbs may press them.
        if (tappable.empty()) return hands.Tap(anywhere);
        hands.TapTogether(Hands::Locate(random.Pick(tappable)), Hands::Locate(random.Pick(tappable)));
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

/// A control that something has just moved over is left out.
std::vector<std::string> TappableNow() {
    std::vector<std::string> names = Hands::Tappable();
    std::erase_if(names, [](const std::string& name) { return !Hands::CanTap(name); });
    return names;
}

void ExpectNoNegativeBalance() {
    for (size_t value = 0; value < kEnumNames<CurrencyType>.size(); ++value) {
        if (kEnumNames<CurrencyType>[value].empty()) continue;
        const auto type = static_cast<CurrencyType>(value);
        const int balance = CurrencyManager::GetCurrency(type);
        if (balance < 0) {
            throw PlaytestFailure(
                fmt::format("expected every balance at 0 or more, found {} {}", EnumName(type), balance));
        }
    }
}

std::string WhereTheGameIs() {
    return fmt::format("scene {}, view {}, state {}", Scenes::CurrentName(), EnumName(GameManager::GetViewState()),
                       EnumName(GameManager::GetGameState()));
}

/// The level or home screen that `open` can go back to, if the game is on one.
std::optional<std::string> Openable(const std::string& scene) {
    const std::vector<ListedLevel> levels = ListLevels();
    const bool isLevel = std::ranges::find(levels, scene, &ListedLevel::key) != levels.end();
    return isLevel || scene == GameSettings::HomeLevel ? std::optional(scene) : std::nullopt;
}

}  // namespace

void LetMonkeyPlay(GameRun& game, float seconds) {
    Random random(game.Options().engine.seed + Time::FrameCount());
    double lastWayOut = Time::Now(Clock::Real);
    const std::optional<std::string> start = Openable(ReadProbe("scene"));
    double awaySince = lastWayOut;
    for (const double end = Time::Now(Clock::Real) + seconds; Time::Now(Clock::Real) < end;) {
        std::vector<std::string> tappable = TappableNow();
        const bool hasAWayOut = !tappable.empty() || Hands::HasStick();
        if (hasAWayOut) lastWayOut = Time::Now(Clock::Real);
        if (Time::Now(Clock::Real) - lastWayOut > kLongestWithoutAWayOut) {
            throw PlaytestFailure("expected a button to tap or the stick, found neither on " + WhereTheGameIs());
        }
        if (!start || ReadProbe("scene") == *start) awaySince = Time::Now(Clock::Real);
        // Not from a screen that may have no way out, which would then go unseen.
        if (hasAWayOut && Time::Now(Clock::Real) - awaySince > kLongestAway) {
            game.GetHands().ReleaseStick();
            OpenLevel(game, {*start});
            tappable = TappableNow();
        }
        Act(game.GetHands(), random, tappable);
        game.RunFor(std::max(GameRun::kFrame, random.Float(-kLongestPause, kLongestPause)));
        ExpectNoNegativeBalance();
    }
    game.GetHands().ReleaseStick();
    const auto hasAWayOut = [] { return !TappableNow().empty() || Hands::HasStick(); };
    if (!game.RunUntil(hasAWayOut, kLongestWithoutAWayOut)) {
        throw PlaytestFailure("expected a button to tap or the stick, found neither on " + WhereTheGameIs());
    }
}

}  // namespace kelvarra
