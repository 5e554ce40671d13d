/*
 * Checks small helpers that turn values into other values: stat sums, timed modifiers, canvas
 * positions, time and date text, and comparison by distance. The modifier and canvas tests need a
 * running scene, while the rest call functions directly and compare the results.
 */
#include <cstdlib>

#include "core/util/comparator.h"
#include "core/util/date_time_text.h"
#include "core/util/helper.h"
#include "core/util/type_extensions.h"
#include "core/values/modifier.h"
#include "core/values/stat.h"
#include "support/engine_test.h"

namespace kelvarra {
namespace {

using namespace std::chrono_literals;

TEST(StatTest, ModifiersComeOffOneAtATimeAndAResetKeepsTheBase) {
    Stat stat{.baseValue = 100};
    stat.AddValue(5);
    stat.AddValue(5);
    stat.AddModifier(-30);
    stat.AddModifier(-30);
    // Equal modifiers are kept separately, so this takes off one of the two, and removing the
    // absent 7 changes nothing: 100 + 5 + 5 - 30 = 80.
    stat.RemoveModifier(-30);
    stat.RemoveModifier(7);
    EXPECT_EQ(stat.GetValue(), 80);
    stat.ResetStat();
    EXPECT_EQ(stat.GetValue(), 100);
    // The reset brings the value back to 100 but leaves this count at 2.
    EXPECT_EQ(stat.GetBaseCount(), 2);
}

using ModifierTest = EngineTest;

TEST_F(ModifierTest, ItAnnouncesItsEndInGameTimeUnlessItIsLastingOrRemoved) {
    StartScene(R"([{name: Timed, Modifier: {value: 3, duration: 1}}, {name: Lasting, Modifier: {value: 4}},
                   {name: Removed, Modifier: {value: 5, duration: 1}}])");
    std::vector<int> ended;
    for (const char* name : {"Timed", "Lasting", "Removed"}) {
        The<Modifier>(name).OnRemoveEvent.Subscribe(&Named(name),
                                                    [&](Modifier& modifier) { ended.push_back(modifier.value); });
    }
    // Removal by hand must be silent, so this modifier may not turn up in the list of ended ones.
    The<Modifier>("Removed").RemoveModifier();
    // Two seconds at scale 0 would outlast the one-second modifier if it counted real time.
    Time::SetScale(0);
    RunFor(2);
    EXPECT_TRUE(ended.empty());
    Time::SetScale(1);
    RunFor(1.1f);
    EXPECT_THAT(ended, testing::ElementsAre(3));
    EXPECT_FALSE(Named("Timed").Find<Modifier>());
    // It was given no duration, so it neither ends nor leaves its object.
    EXPECT_TRUE(Named("Lasting").Find<Modifier>());
}

using HelperTest = EngineTest;

TEST_F(HelperTest, TheMiddleOfTheCanvasIsWhereTheCameraLooks) {
    // The score has no offset of its own and so sits in the middle of the canvas, which must map
    // to the camera's position.
    StartScene(R"([{name: Eye, at: [30, -8], Camera: {}},
                   {name: Hud, Canvas: {}, children: [{name: Score, Rect: {size: 50}}]}])");
    EXPECT_LT(glm::distance(Helper::GetWorldPositionOfCanvasElement(Named("Score")), Vec2(30, -8)), 1e-3f);
}

TEST(TimeTextTest, TimesAreRoundedDown) {
    // Rounding to the nearest second would give 01:00.
    EXPECT_EQ(TypeExtensions::FloatToFormattedTime(59.99f), "00:59");
    // Minutes run on past 99, as there is no field for hours.
    EXPECT_EQ(TypeExtensions::FloatToFormattedTime(6000), "100:00");
    // The last field holds hundredths: 0.257 is cut to 25, not rounded to 26.
    EXPECT_EQ(TypeExtensions::FloatToFormattedTimeMS(61.257f), "01:01:25");
    EXPECT_EQ(TypeExtensions::FloatToFormattedTimeMS(-0.5f), "00:00:00");
}

TEST(DateTimeTextTest, AMomentIsWrittenInLocalTimeAndReadsBackAnywhere) {
    const DateTime moment = std::chrono::sys_days(2025y / 3 / 1) + 1h + 5s;
    // Copied into a string because setenv may invalidate the pointer from getenv.
    const std::string zone = std::getenv("TZ") ? std::getenv("TZ") : "";
    // POSIX writes the offset with its sign reversed, so this zone is 3:30 behind UTC: 01:00:05 on
    // 1 March becomes 21:30:05 on 28 February. The change takes effect with tzset.
    setenv("TZ", "XXX3:30", 1);
    tzset();
    const std::string text = DateTimeText::Write(moment + 900ms);
    // Put back before the checks, so the text is read in another zone than it was written in, and
    // its own offset has to be used. An empty value counts as unset.
    zone.empty() ? unsetenv("TZ") : setenv("TZ", zone.c_str(), 1);
    tzset();

    EXPECT_EQ(text, "2025-02-28T21:30:05-03:30");
    // The extra 900 ms were cut when writing, so the whole second comes back.
    EXPECT_EQ(DateTimeText::Read(text), moment);
    EXPECT_EQ(DateTimeText::Read("2025-03-01T01:00:05.25Z"), moment);
    // Refused in turn: no text, another format, no offset, a day that does not exist, and a
    // well-formed date too far ahead.
    for (const char* bad :
         {"", "3/1/2025 1:00", "2025-03-01T01:00:05", "2025-02-30T01:00:05Z", "9999-01-01T00:00:00Z"}) {
        EXPECT_EQ(DateTimeText::Read(bad), std::nullopt) << bad;
    }
}

TEST(ComparatorTest, TheLastVisitedOfEqualsWinsAndTheTrueDistanceIsReported) {
    using enum Comparator::DistanceMethod;
    const Vec2 origin(0);
    EXPECT_EQ(Comparator::NearestOf(origin, {{1, 0}, {-1, 0}}).index, 1);
    // The indices fit a walk from both ends to the middle: five points go 0, 4, 1, 3, 2 and four
    // go 0, 3, 1, 2, so index 2 comes last both times.
    EXPECT_EQ(Comparator::FarthestOf(origin, std::vector(5, Vec2(1))).index, 2);
    EXPECT_EQ(Comparator::FarthestOf(origin, std::vector(4, Vec2(1))).index, 2);
    EXPECT_EQ(Comparator::NearestOf(origin, {}).index, -1);

    // Straight distances are 5, 6 and 4.5. By the larger coordinate they are 4, 6 and 4.5, which
    // makes the first point nearest, and by the sum 7, 6 and 4.5.
    const std::vector<Vec2> points = {{3, 4}, {0, 6}, {4.5, 0}};
    EXPECT_EQ(Comparator::NearestOf(origin, points).distance, 4.5f);
    EXPECT_EQ(Comparator::NearestOf(origin, points, Chebyshev).point, points[0]);
    EXPECT_EQ(Comparator::FarthestOf(origin, points, Manhattan).distance, 7);
    // 36 is 6 squared, so the function is handed the squared distance, and its result is reported
    // without a root being taken.
    EXPECT_EQ(
        Comparator::FarthestOf(origin, points, Comparator::Distance2D(Euclidean), [](float d) { return -d; }).distance,
        -36);
    EXPECT_EQ(Comparator::NearestOf(glm::vec3(0), {{2, 3, 6}}).distance, 7);
}

}  // namespace
}  // namespace kelvarra
