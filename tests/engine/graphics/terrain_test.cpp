/*
 * Builds a rock from a line of YAML fields and judges it from outside, by the distance of rays to
 * its surface and by the size of the composed draw list. Each started scene also holds a camera,
 * which gives the drawing a view to be composed for. Faulty shapes take another path: they are
 * written as templates and must fail on loading with a telling message. The same kinds of shape,
 * handed over at run time, must build without an error.
 */
#include "engine/graphics/terrain/terrain.h"

#include "engine/data/resources.h"
#include "engine/graphics/graphics.h"
#include "engine/physics/physics.h"
#include "support/engine_test.h"

namespace kelvarra {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

constexpr std::string_view kSquare = "[[-20, -20, corner], [-20, 20, corner], [20, 20, corner], [20, -20, corner]]";

class TerrainTest : public EngineTest {
protected:
    void StartWith(const std::string& fields) {
        StartScene("\n- {name: Eye, Camera: {}}\n- {name: Rock, use: scenery/reef/terrain, Terrain: {" + fields + "}}");
        RunFrames(1);
    }

    // A miss gives -1, which no hit can give, so a missing surface fails a distance check instead
    // of passing as 0.
    static float DistanceToRock(Vec2 from, Vec2 direction) {
        const auto hit = Physics::Raycast(from, direction, 100, LayerMask::Of({"Obstacle"}));
        return hit ? hit->distance : -1;
    }

    static DrawList Drawn() {
        DrawList list;
        Graphics::Compose(list);
        return list;
    }
};

TEST_F(TerrainTest, IsSolidOnTheRightSideWhicheverWayItsPointsRun) {
    for (const std::string line : {"[[-30, 0], [0, 5], [30, 0]]", "[[30, 0], [0, 5], [-30, 0]]"}) {
        StartWith("form: Ground, points: " + line);
        // At x = 0 the line peaks at y = 5. Ground is met from above after 20 - 5 = 15, the
        // ceiling from below after 5 + 20 = 25, and neither may depend on the order of the points.
        EXPECT_NEAR(DistanceToRock({0, 20}, {0, -1}), 15, 0.2);
        StartWith("form: Ceiling, points: " + line);
        EXPECT_NEAR(DistanceToRock({0, -20}, {0, 1}), 25, 0.2);
    }
}

TEST_F(TerrainTest, AHoleIsOpenWaterWithWalls) {
    StartWith("points: " + std::string(kSquare) +
              ", holes: [[[-5, -5, corner], [5, -5, corner], [5, 5, corner], [-5, 5, corner]]]");
    EXPECT_NEAR(DistanceToRock({0, 0}, {1, 0}), 5, 0.2);
    EXPECT_NEAR(DistanceToRock({-30, 0}, {1, 0}), 10, 0.2);

    // The clip keeps the right half of the square and of its hole, (1600 - 100) / 2 = 750. Corners
    // come in threes, one triangle each, and the absolute value keeps opposite windings from
    // cancelling out.
    const auto corners = Triangulate(Clipped(The<Terrain>("Rock").Outlines(), {{0, -50}, {50, 50}}));
    float area = 0;
    for (auto at = corners.begin(); at != corners.end(); at += 3) area += std::abs(SignedArea({at, at + 3}));
    EXPECT_NEAR(area, (40 * 40 - 10 * 10) / 2.f, 0.1);
}

TEST_F(TerrainTest, DegenerateShapesAreDataErrors) {
    const std::string square = "points: " + std::string(kSquare);
    const std::pair<std::string, std::string> cases[] = {
        {"Terrain: {points: [[0, 0], [9, 0]]}", "three points"},
        {"Terrain: {form: Ground, points: [[0, 0]]}", "three points"},
        {"Terrain: {points: [[0, 0], [9, 0], [9, 0], [0, 9]]}", "repeated point, near [9, 0]"},
        {"Terrain: {points: [[0, 0], [5, 0], [9, 0]]}", "some area"},
        {"Terrain: {points: [[0, 0], [30, 20], [30, 0], [0, 9]]}", "do not cross"},
        {"Terrain: {points: [[0, 0], [1e30, 0], [0, 9]]}", "closer"},
        {"Terrain: {" + square + ", holes: [[[10, 0], [30, 0], [15, 9]]]}", "do not cross"},
        {"Terrain: {" + square + ", holes: [[[50, 0], [60, 0], [55, 9]]]}", "solid rock"},
        {"scale: [1, 0]\nTerrain: {" + square + "}", "zero"},
    };
    for (const auto& [yaml, problem] : cases) {
        // One name is written anew for each case, so the engine is stopped before the write and
        // started after it.
        Stop();
        Write("rock", "extends: scenery/reef/terrain\n" + yaml);
        Start();
        EXPECT_THAT([] { Resources::Template("rock"); }, ThrowsMessage<DataError>(HasSubstr(problem))) << yaml;
    }
}

TEST_F(TerrainTest, RebuildsFromAnyPointsAtRunTime) {
    StartWith("points: " + std::string(kSquare));
    Terrain& rock = The<Terrain>("Rock");
    const auto rebuild = [&](std::vector<CurvePoint> points) {
        rock.points = std::move(points);
        rock.Rebuild();
        RunFor(0.1f);
        return Drawn().Indices().size();
    };
    EXPECT_EQ(rebuild({}), 0u);
    EXPECT_EQ(DistanceToRock({0, 30}, {0, -1}), -1);
    // The data check refuses these crossing edges, and the repeated point below; a rebuild must
    // still yield triangles from both. The second shape peaks at y = 9, hence 30 - 9 = 21.
    EXPECT_GT(rebuild({{{0, 0}}, {{30, 20}}, {{30, 0}}, {{0, 9}}}), 0u);
    EXPECT_GT(rebuild({{{-9, 0}}, {{0, 9}}, {{0, 9}}, {{9, 0}}}), 0u);
    EXPECT_NEAR(DistanceToRock({0, 30}, {0, -1}), 21, 0.2);
}

TEST_F(TerrainTest, DrawsOnlyWhatIsInSightAndTheSameEachTime) {
    const auto vertexCount = [&](const std::string& reach) {
        StartWith("form: Ground, growth: 0, points: [[-" + reach + ", -9], [" + reach + ", -9]]");
        return Drawn().Vertices().size();
    };
    // The ground is twenty times as wide, yet may cost less than 1.3 times the vertices.
    EXPECT_LT(vertexCount("2000"), vertexCount("100") * 1.3);

    const auto sum = [&](uint64_t seed) {
        options.seed = seed;
        StartWith("points: " + std::string(kSquare));
        const DrawList list = Drawn();
        Vec2 total(0);
        for (const auto& vertex : list.Vertices()) total += vertex.position;
        return total;
    };
    // The sum of positions serves as a fingerprint: a vertex placed by the seed would shift it.
    EXPECT_EQ(sum(1), sum(2));
}

}  // namespace
}  // namespace kelvarra
