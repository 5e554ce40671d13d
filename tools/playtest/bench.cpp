/*
 * Measures what the game costs in time and prints one figure per line. A Meter listens to
 * GameRun's frame event and collects samples for as long as it lives, so the scope of each Meter
 * decides which frames count. The levels are played by the pilot with drawing included, and the
 * worst value of each figure is kept. The crowds are then measured in the first listed level
 * without drawing.
 */
#include "playtest/bench.h"

#include <numeric>

#include <fmt/format.h>

#include "core/flow/game_manager.h"
#include "creatures/ai/creature_ai.h"
#include "engine/data/resources.h"
#include "engine/log.h"
#include "engine/random.h"
#include "playtest/catalogue.h"
#include "playtest/game_run.h"
#include "playtest/pilot/pilot.h"
#include "playtest/set_up.h"

namespace kelvarra {
namespace {

constexpr float kSecondsPerLevel = 40;
constexpr float kSecondsPerCrowd = 10;
/// The longest that a level may take to hand the fish to the player, its intro included.
constexpr float kSecondsToBegin = 30;
/// Long enough for creatures out of sight to be put away.
constexpr float kSecondsToSettle = 4;
constexpr int kCrowd = 500;
constexpr int kSleepers = 2000;
constexpr int kTurnsForSleepers = 5;
constexpr const char* kCrowdMember = "creatures/sprat";
/// Open water, far from any level.
constexpr Vec2 kOutOfSight{0, 2000};

using Samples = std::vector<double>;

double Mean(const Samples& samples) {
    return samples.empty() ? 0 : std::reduce(samples.begin(), samples.end()) / static_cast<double>(samples.size());
}

// Takes a copy, since it sorts. The index is cut down to a whole number: with 5 samples a share of
// 0.5 gives index 2, the median, and 0.99 gives 3.96 and so index 3, not the largest. The check
// for empty also keeps size() - 1 from wrapping round.
double Percentile(Samples samples, double share) {
    std::ranges::sort(samples);
    return samples.empty() ? 0 : samples[static_cast<size_t>(share * static_cast<double>(samples.size() - 1))];
}

double Milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// What the frames cost that are run while it exists.
struct Meter : Referable {
    // GameRun stops its clock before it raises the event, so the drawing done here is not part of
    // the simulation time. When it draws, each frame adds one sample to both lists, and their
    // indices match.
    Meter(GameRun& game, bool draws) {
        game.OnFrameRun.Subscribe(this, [this, &game, draws](double milliseconds) {
            simulation.push_back(milliseconds);
            if (!draws) return;
            game.GetGraphics().Prepare();
            drawing.push_back(game.GetGraphics().LastFrame().milliseconds);
            mostDrawCalls = std::max(mostDrawCalls, game.GetGraphics().LastFrame().drawCalls);
        });
    }

    Samples simulation;
    Samples drawing;
    int mostDrawCalls = 0;
};

// Times are in milliseconds. The field order matters, as MeasureLevel and RunBenchmark fill this
// by position.
struct LevelCosts {
    double mean = 0;
    double p99 = 0;
    double drawing = 0;
    int drawCalls = 0;
    double load = 0;
};

LevelCosts MeasureLevel(GameRun& game, const std::string& key) {
    LevelCosts costs;
    {
        // The inner scope ends this meter before play begins, so loading frames stay out of the
        // playing averages.
        const Meter loading(game, true);
        OpenLevel(game, {key});
        for (size_t i = 0; i < loading.simulation.size(); ++i) {
            // Load is the longest single frame while the level opens, simulation and drawing
            // together, and not the sum of those frames.
            costs.load = std::max(costs.load, loading.simulation[i] + loading.drawing[i]);
        }
    }
    const Meter playing(game, true);
    Pilot(game).Play(kSecondsPerLevel);
    // Replaces the whole struct, so the load found above is handed through as the last value.
    costs = {Mean(playing.simulation), Percentile(playing.simulation, 0.99), Mean(playing.drawing),
             playing.mostDrawCalls, costs.load};
    Log::Debug("{}: {:.3f} ms a frame, p99 {:.3f}, drawing {:.3f} in {} calls, load {:.0f}", key, costs.mean, costs.p99,
               costs.drawing, costs.drawCalls, costs.load);
    return costs;
}

void AddCreatures(int count, bool mayBePutAway) {
    Random random;
    for (int i = 0; i < count; ++i) {
        // The radius grows with the root of the count, which keeps the density the same for any
        // crowd: about 224 for 500 creatures and 447 for 2000.
        const Vec2 place = kOutOfSight + random.InCircle(10 * std::sqrt(static_cast<float>(count)));
        SceneObject& creature = Resources::Template(kCrowdMember).Instantiate(place, random.Float(0, 360));
        creature.Get<CreatureAI>().deActivateCreature = mayBePutAway;
    }
}

/// Frames of the level in play, once its intro and the work of starting it are over.
double MeasureIdle(GameRun& game, const std::string& level, int creatures, bool mayBePutAway) {
    OpenLevel(game, {level});
    if (!game.RunUntil([] { return GameManager::GetGameState() == GameState::Active; }, kSecondsToBegin)) {
        throw std::runtime_error(level + " never came into play");
    }
    AddCreatures(creatures, mayBePutAway);
    // Metering starts after this wait, so the frames in which creatures are put away do not count.
    game.RunFor(kSecondsToSettle);
    const Meter meter(game, false);
    game.RunFor(kSecondsPerCrowd);
    Log::Debug("{} creatures: {:.3f} ms a frame, p99 {:.3f}", creatures, Mean(meter.simulation),
               Percentile(meter.simulation, 0.99));
    return Mean(meter.simulation);
}

}  // namespace

void RunBenchmark(const RunOptions& options) {
    GameRun game(options);
    // Boot time covers creating the graphics and drawing a first picture as well as starting the
    // game.
    const double boot = Milliseconds([&] {
        game.GetGraphics();
        game.Boot();
        game.GetGraphics().DrawToBitmap();
    });

    const std::vector<ListedLevel> levels = ListLevels();
    OwnCharacter(game, {ListCharacters().front(), "20"});
    LevelCosts worst;
    for (const ListedLevel& level : levels) {
        const LevelCosts costs = MeasureLevel(game, level.key);
        // Each figure takes its own maximum, so the printed values may come from different levels.
        worst = {std::max(worst.mean, costs.mean), std::max(worst.p99, costs.p99),
                 std::max(worst.drawing, costs.drawing), std::max(worst.drawCalls, costs.drawCalls),
                 std::max(worst.load, costs.load)};
    }
    const std::string& calm = levels.front().key;
    // These creatures may not be put away, so the whole crowd goes on costing time although it is
    // out of sight.
    const double crowd = MeasureIdle(game, calm, kCrowd, false);
    // Frames of a few hundredths of a millisecond, whose ratio a moment's load elsewhere on the machine would swing:
    // each turn measures the two one after the other, and the middle turn's ratio stands.
    Samples ratios;
    for (int turn = 0; turn < kTurnsForSleepers; ++turn) {
        const double withSleepers = MeasureIdle(game, calm, kSleepers, true);
        // The same level with no added creatures is the base: a ratio of 1.00 means that the
        // sleepers cost nothing measurable.
        ratios.push_back(withSleepers / MeasureIdle(game, calm, 0, true));
    }

    fmt::print("sim_ms_mean {:.3f}\nsim_ms_p99 {:.3f}\n", worst.mean, worst.p99);
    fmt::print("draw_ms_mean {:.3f}\ndraw_calls {}\n", worst.drawing, worst.drawCalls);
    fmt::print("crowd_ms_mean {:.3f}\nsleepers_ratio {:.2f}\n", crowd, Percentile(ratios, 0.5));
    fmt::print("boot_ms {:.0f}\nload_ms_max {:.0f}\n", boot, worst.load);
}

}  // namespace kelvarra
