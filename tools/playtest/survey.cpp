/*
 * Checks level by level that the fixed rock leaves a fish enough room. Each level is opened and
 * its lasting colliders are drawn into a Chart, which is then asked where a fish of the starting
 * size and one fully grown can go. From these sets of cells follow the places where a big fish is
 * shut in and the pickups out of reach; last, the real fish is pushed at the edges. Problems are
 * gathered over all levels and thrown together at the end.
 */
#include "playtest/survey.h"

#include <set>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "creatures/life/destructible.h"
#include "engine/animation/animator.h"
#include "engine/command_line.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/layer_table.h"
#include "engine/scene/world.h"
#include "levels/bosses/boss_gate.h"
#include "levels/goals/goal.h"
#include "levels/pickups/collectable.h"
#include "levels/walls/quest_wall.h"
#include "levels/walls/wall_locks.h"
#include "player/player.h"
#include "playtest/catalogue.h"
#include "playtest/game_run.h"
#include "playtest/hands.h"
#include "playtest/pilot/chart.h"
#include "playtest/pilot/senses.h"
#include "playtest/set_up.h"

namespace kelvarra {
namespace {

/// What a fish grows by from size level 1 to 15 (from scale 1.3 to 4.1), as much as it grows in a level that is not
/// made for giants.
constexpr float kMostGrowth = 2.8f;
/// Faster than any fish can swim or dash.
constexpr float kTopSpeed = 80;
// At the top speed of 80, this is enough for 160 units of open water in each direction.
constexpr float kPushSeconds = 2;
/// Places further apart than this are told as two.
constexpr float kSeparate = 12;

using Cell = std::pair<int, int>;

// Rounds to the nearest cell, so that places from separate searches can be compared as whole
// numbers. With cells of 0.5, an x of 1.3 falls in cell 3, whose place is 1.5.
Cell CellOf(Vec2 place) {
    return {static_cast<int>(std::lround(place.x / Chart::CellSize())),
            static_cast<int>(std::lround(place.y / Chart::CellSize()))};
}

std::set<Cell> CellsOf(const std::vector<Vec2>& places) {
    std::set<Cell> cells;
    for (const Vec2 place : places) cells.insert(CellOf(place));
    return cells;
}

/// Whatever opens, breaks, moves or is shut only for a fight is left out: the question is whether the rock leaves a
/// way.
bool StaysPut(const Collider& collider) {
    const SceneObject& object = collider.Object();
    // Triggers and colliders that are not running block nothing, and one with a body may be pushed
    // aside.
    if (collider.IsTrigger() || !collider.IsRunning() || collider.Body()) return false;
    return !object.FindInParents<QuestWall>() && !object.FindInParents<KeyFragmentWall>() &&
           !object.FindInParents<ProgressWall>() && !object.FindInParents<BossGate>() &&
           !object.FindInParents<Animator>() && !object.FindInParents<Destructible>();
}

Vec2 EdgeAt(const char* name) {
    const auto edges = ObjectsCalled(name);
    if (edges.empty()) throw PlaytestFailure(fmt::format("expected an object called \"{}\"", name));
    return edges.front()->Position();
}

/// The places in `cells`, one for each group of them.
std::vector<Vec2> Gathered(const std::set<Cell>& cells) {
    std::vector<Vec2> groups;
    for (const auto& [x, y] : cells) {
        // A group is known by the first cell found in it, and later cells are measured against
        // that one alone. Of places at 0, 10 and 20 along a row, 10 is dropped as within 12 of the
        // first, while 20 starts a new group.
        const Vec2 place = Vec2(x, y) * Chart::CellSize();
        const auto near = [&](Vec2 group) { return glm::distance(group, place) < kSeparate; };
        if (std::ranges::none_of(groups, near)) groups.push_back(place);
    }
    return groups;
}

std::string Places(const std::vector<Vec2>& places) {
    std::string text;
    for (const Vec2 place : places) text += fmt::format(" [{:.0f}, {:.0f}]", place.x, place.y);
    return text;
}

void SurveyOpenLevel(GameRun& game, const std::string& key, std::vector<std::string>& problems) {
    if (!Player::currentPlayer) throw PlaytestFailure("expected a fish in " + key);
    Player& player = *Player::currentPlayer;
    SceneObject& fish = player.Object();
    const Bounds edges{{EdgeAt("Left edge").x, EdgeAt("Bottom edge").y},
                       {EdgeAt("Right edge").x, EdgeAt("Top edge").y}};

    Chart::Obstacles obstacles;
    const LayerMask met = LayerTable::Instance().MetBy(Layer::Named("Player"));
    for (const auto& collider : World::Scene().FindAllInChildren<Collider>()) {
        // Leaves out layers that the player's does not meet, and the fish's own colliders, which
        // would otherwise block its starting place.
        if (!met.Contains(collider->Object().GetLayer()) || collider->Object().IsWithin(fish) || !StaysPut(*collider))
            continue;
        (collider.As<OutlineCollider>() ? obstacles.terrain : obstacles.walls).push_back(collider);
    }
    Chart chart;
    chart.Update(obstacles, edges);

    // The scale is taken without its sign, as a mirrored fish is just as thick. With a half
    // thickness of 0.5, scale 1.3 needs 0.65 of clearance and scale 4.1 needs 2.05.
    const float smallest = Senses::HalfThickness(fish) * std::abs(fish.Scale().y);
    const float largestScale = std::abs(fish.Scale().y) + kMostGrowth;
    const float largest = Senses::HalfThickness(fish) * largestScale;
    const std::vector<Vec2> swum = chart.Reach({fish.Position()}, smallest);
    const std::set<Cell> reached = CellsOf(swum);
    if (reached.empty()) problems.push_back(fmt::format("{}: the fish starts with no room to swim", key));

    std::vector<Vec2> goalCells;
    for (const auto& goal : ObjectsCalled("Goal")) {
        const Ref<Collider> area = goal->FindInChildren<Collider>();
        const Bounds bounds = area ? area->WorldBounds() : Bounds::Around(goal->Position(), Vec2(1));
        // Every cell of the goal's area is a start for the search, since a big fish may have room
        // in only part of it. A goal without a collider gets a small area around its position.
        for (float x = bounds.min.x; x <= bounds.max.x; x += Chart::CellSize()) {
            for (float y = bounds.min.y; y <= bounds.max.y; y += Chart::CellSize()) goalCells.emplace_back(x, y);
        }
    }
    // Searched outward from the goal: a way from there to a cell is also a way back, so one search
    // answers for all cells.
    const std::set<Cell> homeward = CellsOf(chart.Reach(goalCells, largest));
    if (homeward.empty()) problems.push_back(fmt::format("{}: a grown fish has no room at the goal", key));

    // Where a small fish can go and a big one can be, a big one must be able to get out again.
    std::set<Cell> trapped;
    for (const Cell cell : CellsOf(chart.Roomy(largest))) {
        if (reached.contains(cell) && !homeward.contains(cell)) trapped.insert(cell);
    }
    if (!trapped.empty()) {
        problems.push_back(fmt::format("{}: a fish grown to scale {:.1f} is shut in at{}", key, largestScale,
                                       Places(Gathered(trapped))));
    }

    std::vector<Vec2> outOfReach;
    for (const auto& pickup : World::Scene().FindAllInChildren<Collectable>()) {
        if (!pickup->Object().IsActive()) continue;
        const Ref<Collider> area = pickup->Object().FindInChildren<Collider>();
        // The centre of the fish stays its half thickness away from what it touches, and cells are
        // rounded, so the area is widened by both. With 0.65 and cells of 0.5 that makes 1.15.
        const Bounds bounds = (area ? area->WorldBounds() : Bounds::Around(pickup->Object().Position(), Vec2(0)))
                                  .Expanded(smallest + Chart::CellSize());
        const auto inside = [&](Cell cell) {
            return bounds.Contains(Vec2(cell.first, cell.second) * Chart::CellSize());
        };
        if (std::ranges::none_of(reached, inside)) outOfReach.push_back(pickup->Object().Position());
    }
    if (!outOfReach.empty())
        problems.push_back(fmt::format("{}: out of reach:{}", key, Places(Gathered(CellsOf(outOfReach)))));

    // At a speed that no fish reaches, it still stays within the edges.
    const Ref<RigidBody> body = fish.Find<RigidBody>();
    const Vec2 start = fish.Position();
    for (const Vec2 heading :
         {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1), Vec2(0.7f, 0.7f), Vec2(-0.7f, -0.7f)}) {
        fish.SetPosition(start);
        // A fish that clings to the rock goes no further until it lets go.
        for (float time = 0; time < kPushSeconds && !body->kinematic; time += GameRun::kFrame) {
            // Set anew before each frame, so that neither drag nor a collision ends the push
            // early.
            body->velocity = heading * kTopSpeed;
            game.RunFrame();
            // The margin of a grown fish's half thickness allows for some overlap with the edge;
            // only a fish beyond it has left.
            if (!edges.Expanded(largest).Contains(fish.Position())) {
                problems.push_back(fmt::format("{}: the fish left the level at [{:.0f}, {:.0f}]", key,
                                               fish.Position().x, fish.Position().y));
                break;
            }
        }
    }
    // The level stays open after the survey, so the fish is put back at rest where it began.
    body->velocity = Vec2(0);
    fish.SetPosition(start);
}

}  // namespace

void SurveyLevels(GameRun& game, const Words& arguments) {
    std::vector<std::string> problems;
    int surveyed = 0;
    for (const ListedLevel& level : ListLevels()) {
        // Endless levels are left out even when asked for by name, which then ends in the
        // UsageError below.
        if (level.kind == "endless" || (!arguments.empty() && level.key != arguments[0])) continue;
        OpenLevel(game, {level.key});
        SurveyOpenLevel(game, level.key, problems);
        ++surveyed;
    }
    // A misspelt name would otherwise survey nothing, and pass.
    if (surveyed == 0) throw UsageError("no level of the campaign is called " + arguments.at(0));
    if (!problems.empty())
        throw PlaytestFailure(fmt::format("expected sound levels, found:\n{}", fmt::join(problems, "\n")));
}

}  // namespace kelvarra
