/*
 * Checks how screens show and hide, how popups queue, and how label terms are translated and
 * validated. Screens are addressed by name and category together, and their effect is read from
 * the visible list, the active state of objects and a component that counts its own callbacks.
 * Popup tests write their template before the scene starts, then advance time to see which popup
 * is up. Term tests write text tables first and look for faults or asset errors that name the
 * offending term or file.
 */
#include <gmock/gmock.h>

#include "engine/data/resources.h"
#include "engine/data/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"
#include "engine/ui/popup.h"
#include "engine/ui/ui_element.h"
#include "support/interface_test.h"

namespace kelvarra {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Counts its callbacks, so a test can tell a screen being enabled again from one being started
// anew.
class ScreenProbe : public Component {
public:
    int enables = 0;
    int starts = 0;
    int updates = 0;

private:
    void OnEnable() override { ++enables; }
    void OnStart() override { ++starts; }
    void OnUpdate() override { ++updates; }
};

// Registration lets the scene texts below name ScreenProbe as a component.
KV_REGISTER(ScreenProbe, Component);

using ElementsTest = InterfaceTest;

TEST_F(ElementsTest, AScreenStartsOnceUnseenAndIsEnabledEachTimeItShows) {
    StartCanvas("- {name: Shop, UiElement: {category: Menu, hidden: true}, children: [{name: P, ScreenProbe: {}}]}");
    const ScreenProbe& probe = The<ScreenProbe>("P");
    EXPECT_FALSE(Named("Shop").IsActive());
    // A screen that begins hidden is still enabled and started once while the canvas starts, but
    // gets no update. Later counts build on this first enable.
    EXPECT_EQ(std::tuple(probe.enables, probe.starts, probe.updates), std::tuple(1, 1, 0));

    // Name and category must both match. Neither call shows anything, and an unknown name is
    // harmless.
    UiElement::Show("Shop", "Other");
    UiElement::Show("Unknown", "Menu");
    EXPECT_TRUE(UiElement::Visible().empty());
    UiElement::Show("Shop", "Menu");
    // Showing a screen that is already shown changes nothing, so the count rises by one for the
    // pair of calls.
    UiElement::Show("Shop", "Menu");
    EXPECT_EQ(probe.enables, 2);

    RunFor(0.5f);
    UiElement::Hide("Shop", "Menu");
    RunFrames(2);
    // Shown again two frames after being hidden, the screen is enabled a third time but not
    // restarted. It must still be active half a second later, so the earlier hide may not switch
    // it off.
    UiElement::Show("Shop", "Menu");
    RunFor(0.5f);
    EXPECT_TRUE(Named("Shop").IsActive());
    EXPECT_EQ(std::tuple(probe.enables, probe.starts), std::tuple(3, 1));
}

TEST_F(ElementsTest, HidingStopsInputAtOnceAndEndsInRealTime) {
    // The raw string needs its own delimiter because the onClick value contains a bracket followed
    // by a quote, which would end a plain one.
    StartCanvas(R"yaml(
- {name: Meters, UiElement: {name: Hud, category: Level, whenHidden: KeepRunning}, ScreenProbe: {}}
- name: Controls
  UiElement: {name: Hud, category: Level, onHidden: Flag/Object.SetActive(true)}
  children: [{name: Close, Button: {onClick: "UiElement.Hide(Hud, Level)"}, UiElement: {}}]
- {name: Flag, active: false}
)yaml");
    Time::SetScale(0);
    // Meters, Controls and the nested Close each count. Meters and Controls share one name and
    // category, so a single Hide takes both, and Close goes with its parent.
    EXPECT_EQ(UiElement::Visible().size(), 3);
    Tap("Close");
    EXPECT_TRUE(UiElement::Visible().empty());
    EXPECT_TRUE(Interface::Tappable().empty());
    // Hiding has two stages: input and visibility end at once, while the object stays active until
    // the transition is over. Only then does onHidden set Flag.
    EXPECT_TRUE(Named("Controls").IsActive());
    EXPECT_FALSE(Named("Flag").IsActive());

    RunFor(0.3f);
    EXPECT_FALSE(Named("Controls").IsActive());
    EXPECT_TRUE(Named("Flag").IsActive());
    // KeepRunning leaves Meters' components at work after it is hidden.
    EXPECT_TRUE(The<ScreenProbe>("Meters").IsRunning());
}

TEST_F(ElementsTest, PopupsTakeTurnsAndOutliveTheScene) {
    Write("popups/Notice", "extends: kit/popup");
    StartScene("[]");
    const auto titles = [] {
        std::vector<std::string> shown;
        for (const Ref<Popup>& popup : World::FindAll<Popup>()) shown.push_back(popup->title->Text());
        return shown;
    };
    // Both are queued at once, but only one may be up at a time. First has to survive the scene
    // load and still expire with game time stopped.
    Popup::Enqueue("Notice", {.title = "First", .lifetime = 1});
    Popup::Enqueue("Notice", {.title = "Second", .lifetime = 1});
    RunFor(0.5f);
    LoadScene("test/scene");
    Time::SetScale(0);
    EXPECT_THAT(titles(), ElementsAre("First"));
    // 1.7 seconds after queueing, First has outlived its one second and has left the world, which
    // lets Second in.
    RunFor(1.2f);
    EXPECT_THAT(titles(), ElementsAre("Second"));
    RunFor(1.5f);
    EXPECT_THAT(titles(), ElementsAre());
}

// Only a visible element of the category News holds the popup back; Menu, in another category,
// does not. The popup stays queued rather than being dropped.
TEST_F(ElementsTest, APopupWaitsWhileTheSceneShowsNewsItGivesWayTo) {
    Write("popups/Notice", "extends: kit/popup\nPopup: {givesWayTo: News}");
    StartCanvas(R"yaml(
- {name: Banner, UiElement: {category: News, hidden: true}}
- {name: Menu, UiElement: {category: Other}}
)yaml");
    UiElement::Show("Banner", "News");
    Popup::Enqueue("Notice", {.title = "Later", .lifetime = 1});
    RunFor(1);
    EXPECT_TRUE(World::FindAll<Popup>().empty());
    UiElement::Hide("Banner", "News");
    RunFrames(2);
    // Stops here if no popup exists, since the next line indexes the first one.
    ASSERT_EQ(World::FindAll<Popup>().size(), 1);
    EXPECT_EQ(World::FindAll<Popup>()[0]->title->Text(), "Later");
}

using TermsTest = InterfaceTest;

TEST_F(TermsTest, TranslatesAndFaultsOnAnUnknownTerm) {
    // A term with a null value stands for its own text.
    Write("texts/probe", "TextTable: {terms: {Own English: ~, probe.detail: Words}}");
    StartCanvas("- {name: Text, Label: {term: probe.detail}}");
    EXPECT_EQ(The<Label>("Text").Text(), "Words");
    EXPECT_EQ(Translate("Own English"), "Own English");
    EXPECT_EQ(Translate("probe.missing"), "probe.missing");
    // An unknown term comes back unchanged and leaves a fault. Exactly one fault is expected, so
    // the two known terms must leave none.
    EXPECT_THAT(Faults::Take(), ElementsAre(HasSubstr("probe.missing")));
}

TEST_F(TermsTest, TheAssetCheckFindsUnknownAndDuplicateTerms) {
    Write("probe/label", "Label: {term: probe.missing}");
    Start();
    // The error has to give the file and line of the bad term.
    EXPECT_THAT(Resources::CheckAll().errors, Contains(HasSubstr("probe/label.yaml:1")));
    Stop();
    Write("texts/probe_a", "TextTable: {terms: {probe.twice: A}}");
    Write("texts/probe_b", "TextTable: {terms: {probe.twice: B}}");
    Start();
    // A term defined twice is one error that names both files. Contains allows for other errors
    // beside it.
    EXPECT_THAT(Resources::CheckAll().errors,
                Contains(::testing::AllOf(HasSubstr("probe_a.yaml:1"), HasSubstr("probe_b.yaml:1"))));
}

}  // namespace
}  // namespace kelvarra
