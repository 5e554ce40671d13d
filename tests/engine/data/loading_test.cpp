/*
 * Checks how YAML files become objects, bindings and shared assets, and how faults in them are
 * reported. Write puts a file among the assets, StartScene or Start brings up the engine, and
 * Resources then loads by name. The Probe component offers fields, an event and operations for the
 * files to fill in and connect. The last two tests feed in broken files and compare the message
 * with what a person editing the file needs to know.
 */
#include <gmock/gmock.h>

#include "engine/data/resources.h"
#include "engine/scene/world.h"
#include "support/engine_test.h"
#include "support/probe.h"

namespace kelvarra {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using LoadingTest = EngineTest;

// Follows values through three levels: the base, the template that extends it and the place in the
// scene that uses it. A later level overrides an earlier one.
TEST_F(LoadingTest, TemplatesAreExtendedPlacedAndOverridden) {
    Write("test/base", R"(
abstract: true
params: {count: 1, shade: ~}
layer: Creature
Probe: {number: $count, tint: $shade, other: Fin}
children:
  - {name: Fin, Probe: {number: 2, mood: Cross}}
  - {name: Spare}
)");
    // Changes one field of Fin, whose mood from the base must survive, and takes Spare out.
    Write("test/fish", "{extends: test/base, count: 5, with: {Fin: {Probe: {number: 3}}, Spare: remove}}");
    // Two positions make two objects, and the each list makes a third whose name is put together
    // from its own count.
    StartScene(R"(
  - {use: test/fish, at: [[1, 2], [3, 4]]}
  - {use: test/fish, shade: ff000080, each: [{name: "Big${count}", count: 9, scale: 2}]}
)");
    ASSERT_EQ(World::Scene().Children().size(), 3u);
    const SceneObject& second = *World::Scene().Children()[1];
    // Without a name of its own, the object is called after its file.
    EXPECT_EQ(second.Name(), "fish");
    EXPECT_EQ(second.Position(), Vec2(3, 4));
    EXPECT_EQ(second.Children().size(), 1u);
    const Probe& probe = second.Get<Probe>();
    EXPECT_EQ(probe.number, 5);
    // The shade was left null, so the field keeps its default.
    EXPECT_EQ(probe.tint, Color::White());
    // The path Fin has to lead to the child of this very copy, not to that of the template or of
    // another copy.
    EXPECT_EQ(probe.other->Object().Parent(), &second);
    EXPECT_EQ(probe.other->number, 3);
    EXPECT_EQ(probe.other->mood, ProbeMood::Cross);
    EXPECT_EQ(probe.other->Object().GetLayer(), Layer::Named("Creature"));
    EXPECT_EQ(The<Probe>("Big9").number, 9);
    // The last two digits of ff000080 are the alpha: 128 / 255 is about 0.5.
    EXPECT_NEAR(The<Probe>("Big9").tint.a, 0.5, 0.01);
}

TEST_F(LoadingTest, BindingsPassThePayloadOrTheirConstantsAndFollowACopy) {
    Write("test/base", R"(
Probe: {OnFired: Left/Probe.Meet}
children: [{name: Left, Probe: }, {name: Right, Probe: , Probe#second: }]
)");
    // The plus adds to the binding of the base, which would otherwise be replaced. Meet without
    // values receives what the event passes, while values in brackets are used as written.
    Write("test/thing", R"(
extends: test/base
Probe:
  OnFired+: [Right/Probe#second.SetNumber(42), Right/Probe.Meet(Left), Right/Object.SetActive(false)]
)");
    StartScene("[]");
    Probe& source = Resources::Template("test/thing").Instantiate().Get<Probe>();
    source.OnFired.Raise(source, 6);
    EXPECT_EQ(The<Probe>("Left").other, &source);
    EXPECT_EQ(The<Probe>("Left").number, 6);
    EXPECT_EQ(The<Probe>("Right").other, &The<Probe>("Left"));
    // The second Probe on the same object comes last in the list, and only that one was given 42.
    EXPECT_EQ(Named("Right").FindAllInChildren<Probe>().back()->number, 42);
    EXPECT_FALSE(Named("Right").IsActive());

    Named("Left").Destroy();
    RunFrames(1);
    // Nothing is expected afterwards: the check is that raising the event works although one of
    // its targets is gone.
    source.OnFired.Raise(source, 7);
}

TEST_F(LoadingTest, AssetsAreSharedExtendedAndMayFormACircle) {
    // The two assets refer to each other, so a reference must be resolvable before the asset
    // behind it is complete.
    Write("test/set/ranks", R"(
assets:
  one: {ProbeAsset: {value: 1, extra: 8, next: test/set/ranks#two}}
  two: {extends: test/set/ranks#one, ProbeAsset: {value: 2, next: test/set/ranks#one}}
)");
    StartScene("[{name: A, Probe: {assets: [test/set/ranks#two, {ProbeAsset: {value: 3}}]}}]");
    const auto& assets = The<Probe>("A").assets;
    // Inherited from the asset it extends, which sets 8.
    EXPECT_EQ(assets[0]->extra, 8);
    // Compares identity and not content: going round the circle must arrive at the same shared
    // asset.
    EXPECT_EQ(assets[0]->next->next, assets[0]);
    EXPECT_EQ(assets[1]->value, 3);
    EXPECT_THAT(Resources::LoadAll<ProbeAsset>("test/set"), ElementsAre(assets[0]->next, assets[0]));
}

TEST_F(LoadingTest, ABrokenFileGivesItsLineTheObjectAndWhatWasExpected) {
    // Pairs a fault with a part of its message. Some messages are cut off in the middle of a list,
    // so that more fields or layers can be added without changing the case.
    const std::pair<std::string, std::string> cases[] = {
        {"Probe: {nmber: 1}", "broken/Part/Probe: expected a field of Probe (number, "},
        {"Probe: {number: 1, number: 2}", "expected each key once"},
        {"Probe: {number: 1.5}", "broken/Part/Probe: expected a whole number, found \"1.5\""},
        {"Probe: {number: 101}", "expected number of at most 100"},
        {"Probe: {mood: Glad}", "expected one of Calm, Cross"},
        {"Probe: {tint: 12345}", "expected a colour"},
        {"Probe: {number: $missing}", "expected a parameter"},
        {"Probe: {object: Nowhere}", "expected the path of an object"},
        {"Probe: {object: Twin}", "found several"},
        {"Probe: {other: ..}", "expected an object with a Probe"},
        {"Probe: {assets: settings/layers}", "expected an asset of the kind ProbeAsset"},
        {"Probe: {assets: {ProbeAsset: {}}}", "expected ProbeAsset to have its field \"value\""},
        {"Probe: {OnFired: Probe.Vanish}", "expected an operation that Probe describes"},
        {"Probe: {OnFired: Probe.SetNumber}", "expected the values that the operation takes"},
        {"Probe: {OnFired: Probe.SetNumber(many)}", "expected a whole number"},
        {"Prob: {}", "broken/Part: expected a kind of component"},
        {"colour: red", "expected a component, children"},
        {"layer: Mud", "broken/Part: expected one of the layers Default"},
        {"use: test/broken", "expected a file that does not extend or use itself"},
        {"with: {Nobody: {}}", "expected the name of an object inside this one"},
        {"scale: 0, CircleCollider: {}", "broken/Part/CircleCollider: expected a scale other than zero"},
        {"PolygonCollider: {points: [[0, 0], [1, 1], [2, 2]]}", "expected three or more points that enclose"},
        {"at: [1, 2}", "expected valid YAML"},
    };
    for (const auto& [fault, message] : cases) {
        Write("test/broken", "children:\n  - {name: Twin, at: [[0, 0], [1, 1]]}\n  - {name: Part, " + fault + "}\n");
        Start();
        EXPECT_THAT([] { Resources::Template("test/broken"); },
                    ::testing::ThrowsMessage<DataError>(AllOf(HasSubstr("broken.yaml:3: "), HasSubstr(message))))
            << fault;
    }
}

TEST_F(LoadingTest, ADamagedFileIsNamedWithWhatWasExpectedInAFewPlainWords) {
    std::string garbage = "\x89PNG\r\n\x1a\n";
    // Gives values from 1 to 251, so no zero byte ends the text early. The length matters as well:
    // an error that quoted the whole content would break the limit below.
    for (int i = 0; i < 4000; ++i) garbage += static_cast<char>(i * 7 % 251 + 1);
    // The expected text shows how odd bytes are quoted: unprintable ones as escapes and the line
    // break as a space.
    const std::pair<std::string, std::string> cases[] = {
        {"children:\n  - {name: Part, Probe: {number: 1", "broken.yaml:2: expected valid YAML"},
        {garbage, "broken.yaml:1: expected a scene, a template or an asset, found \"\\x89PNG \\x1a"},
        {"", "broken.yaml:1: expected a scene, a template or an asset, found nothing"},
        {"[children, 3]", "broken.yaml:1: expected a scene, a template or an asset, found a list"},
    };
    for (const auto& [content, message] : cases) {
        Write("test/broken", content);
        Start();
        // Caught by hand because several checks apply to the same message.
        try {
            Resources::Template("test/broken");
            ADD_FAILURE() << "no error for " << message;
        } catch (const DataError& error) {
            const std::string_view text = error.what();
            EXPECT_THAT(text, HasSubstr(message));
            EXPECT_LT(text.size(), 250u);
            EXPECT_TRUE(std::ranges::none_of(text, [](char letter) { return std::iscntrl(letter); })) << text;
        }
    }
}

}  // namespace
}  // namespace kelvarra
