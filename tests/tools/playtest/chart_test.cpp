/*
 * Checks route finding around a single current along the x axis, once with the flow and once
 * against it.
 */
#include "playtest/pilot/chart.h"

#include <gmock/gmock.h>

namespace kelvarra {
namespace {

// Measures from the line y = 0, so it shows a detour only for trips along that axis.
float Widest(const Chart::Route& route) {
    float widest = 0;
    for (const Vec2 point : route.points) widest = std::max(widest, std::abs(point.y));
    return widest;
}

TEST(Chart, AWayWithACurrentIsStraightAndOneAgainstItGoesRound) {
    Chart chart;
    Chart::Obstacles obstacles;
    obstacles.streams.push_back({.origin = {0, 0}, .direction = {1, 0}, .reach = 50, .halfAngle = 15});
    chart.Update(obstacles, Bounds::Around({25, 0}, {160, 160}));
    EXPECT_EQ(chart.FlowAt({30, 0}), Vec2(1, 0));
    EXPECT_EQ(chart.FlowAt({30, 30}), Vec2(0));

    const Chart::Route with = chart.FindRoute({5, 0}, 1, {{.point = {45, 0}, .reach = 2, .worth = 0}});
    ASSERT_EQ(with.destination, 0);
    EXPECT_LT(Widest(with), 2);

    // At x = 45 the stream reaches about 45 * tan(15°) = 12 to either side.
    const Chart::Route against = chart.FindRoute({45, 0}, 1, {{.point = {5, 0}, .reach = 2, .worth = 0}});
    ASSERT_EQ(against.destination, 0);
    EXPECT_GT(Widest(against), 12) << "it leaves the stream rather than fight it";
}

}  // namespace
}  // namespace kelvarra
