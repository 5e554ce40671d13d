/*
 * Drives the game from start to home screen against small scenes written by the fixture, and
 * checks which scene, panels, clock and save file result. Most tests go through Boot, which can be
 * called repeatedly to act as later starts on the same save folder. Stop comes before a test
 * touches the save file itself. Between steps RunFor lets game time pass, since scene changes and
 * panels take a while.
 */
#include <set>

#include <SQLiteCpp/SQLiteCpp.h>

#include "core/flow/boot.h"
#include "core/flow/game_manager.h"
#include "core/flow/screen_class.h"
#include "core/settings/game_settings.h"
#include "core/sound/sound_manager.h"
#include "engine/data/enum_names.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "engine/ui/popup.h"
#include "engine/ui/ui_element.h"
#include "levels/level_manager.h"
#include "meta/characters/character_manager.h"
#include "support/full_disk.h"
#include "support/game_test.h"
#include "ui/widgets/loading_panel.h"

namespace kelvarra {
namespace {

using Names = std::set<std::string>;

// Supplies two scenes and the settings that name them as the first level and the home screen. The
// home scene holds three hidden panels, so whatever a test finds showing was opened by the game.
class FlowTest : public GameTest {
protected:
    void SetUp() override {
        Write("Singletons/GameSettings", "GameSettings: {firstLevelSceneReference: first, homeSceneReference: home}");
        Write("first", "objects: [{LevelManager: {level: {Level: {levelKey: Lost Love}}}}]");
        Write("home", R"(
name: Home
objects:
  - {Camera: {}, LevelManager: {isHomeLevel: true}, HomeManager: {hardModeObject: Gloom, cameraColorHM: black}}
  - name: Gloom
  - Canvas:
    UiElement: {category: Main Menu, hidden: true}
    each: [{name: Menu}, {name: StageActions}, {name: Rate}]
)");
    }

    // The second of running time lets the loading cover finish and the chosen scene appear.
    void Boot() {
        Start();
        BootGame();
        RunFor(1);
    }

    // Compared as a whole set, so an unexpected panel fails a test just as a missing one does.
    static Names Showing() {
        Names names;
        for (const Ref<UiElement>& element : UiElement::Visible()) names.insert(element->ElementName());
        return names;
    }

    static Character& Active() { return CharacterManager::Instance().GetActiveCharacter(); }
    std::filesystem::path SaveFile() const { return saves.Path() / "brackwend.sqlite"; }
};

TEST_F(FlowTest, TheFirstStartMakesTheTablesAndClaimsTheStarterAndTheNextGoesHome) {
    Boot();
    EXPECT_EQ(Scenes::Current().path, "first");
    // The save made by the first start is what sends this one home.
    Boot();
    EXPECT_EQ(Scenes::CurrentName(), "Home");
    EXPECT_EQ(Showing(), Names{"Menu"});
    Stop();

    SQLite::Database saved(SaveFile());
    EXPECT_EQ(
        saved.execAndGet("select count(*) from sqlite_master where type = 'table' and name like '%Progress'").getInt(),
        6);
    // A second character both claimed and active would appear in the joined text and fail the
    // comparison.
    EXPECT_EQ(
        saved.execAndGet("select group_concat(key) from CharacterProgress where isClaimed and isActive").getString(),
        "pip");
}

TEST_F(FlowTest, ADamagedSaveIsRecoveredAndThePlayerIsTold) {
    // An empty text stands for no pop-up at all.
    const auto notice = [] {
        const Ref<Popup> popup = World::FindFirst<Popup>();
        return popup ? popup->message->Text() : "";
    };
    Boot();
    Active().LevelUpCharacter(Active().GetCharacterProgress(), 4);
    // An ordinary restart must stay silent. It also comes after the level-up, so the copy restored
    // below can hold level 4.
    Boot();
    EXPECT_EQ(notice(), "");

    Stop();
    // Cutting the file short damages the save but leaves the copy beside it intact.
    std::filesystem::resize_file(SaveFile(), 5000);
    Boot();
    EXPECT_THAT(notice(), testing::HasSubstr("The copy from your last start is back"));
    // The level shows that the copy's contents came back, not just that a message appeared.
    EXPECT_EQ(Active().GetCharacterProgress()->level, 4);

    Stop();
    std::ofstream(SaveFile()) << "not a database at all";
    // With the copy gone as well, nothing is left to recover from and a new save has to be made.
    // The appended ending turns the save's name into brackwend.sqlite.last-good.
    std::filesystem::remove(SaveFile() += ".last-good");
    Boot();
    EXPECT_THAT(notice(), testing::HasSubstr("a new one was started"));
    EXPECT_TRUE(Active().IsClaimed()) << "the starter is claimed anew";
}

TEST_F(FlowTest, ASaveThatCannotBeOpenedKeepsTheGameOnAScreenThatSaysWhyAndIsLeftAsItWas) {
    Boot();
    Stop();
    // Kept to compare byte for byte after the failed start.
    const std::string saved = ReadFile(SaveFile());
    Start();
    {
        // The disk is full only within this block, so Start has run before it and the later Boot
        // finds room again.
        const FullDisk full;
        BootGame();
        RunFor(1);
    }
    EXPECT_EQ(Scenes::CurrentName(), "Cannot start");
    EXPECT_EQ(World::FindNamed("Message")->Get<Label>().Text(), Translate("cannot_start.disk_full"));
    EXPECT_TRUE(LoadingPanel::Instance().element->IsGone()) << "it would go on saying that the game is loading";
    Stop();
    EXPECT_EQ(ReadFile(SaveFile()), saved);

    Boot();
    // Going home rather than to the first level shows that the earlier save is still in use.
    EXPECT_EQ(Scenes::CurrentName(), "Home");
}

using CannotStartTest = EngineTest;

TEST_F(CannotStartTest, ASaveFolderThatCannotBeWrittenIsNamedOnTheScreen) {
    const TempFolder temp;
    // An ordinary file stands where the parent folder should be, so no save folder can be created
    // below it, whatever rights the test runs with.
    WriteFile(temp.Path() / "file", "");
    Start();
    EXPECT_EQ(ProvideDevice({temp.Path() / "file/saves"}), nullptr);
    RunFor(0.5f);
    EXPECT_EQ(Scenes::CurrentName(), "Cannot start");
    EXPECT_THAT(World::FindNamed("Message")->Get<Label>().Text(),
                testing::HasSubstr("Cannot write to the save folder"));
}

TEST_F(FlowTest, EachStateShowsItsPanelsAndSetsTheClock) {
    // Stats sits in the same canvas but belongs to another category, which lets the test tell the
    // two groups apart: pausing shows both, playing shows only the controls.
    StartScene(R"(
- {LevelManager: {level: {Level: {levelKey: Lost Love}}}}
- ScreenClass:
- Canvas:
  UiElement: {category: Player GUI, hidden: true}
  each: [{name: Interface Panel}, {name: Controls Panel}, {name: Pause Panel}, {name: Stats, UiElement: {category: Main Menu}}]
)");
    const Names controls{"Interface Panel", "Controls Panel"};
    // Each row gives a state, the panels expected and the time scale. The states run in sequence
    // without a reset, so each row also checks that the panels of the one before were put away.
    const std::tuple<GameState, Names, float> steps[] = {
        {GameState::Active, controls, 1}, {GameState::Paused, {"Pause Panel", "Stats"}, 0},
        {GameState::Active, controls, 1}, {GameState::Resurrect, controls, 1},
        {GameState::GameOver, {}, 0},     {GameState::Standby, {}, 1},
        {GameState::Active, controls, 1}, {GameState::LevelCompleted, {}, 0}};
    for (const auto& [state, panels, timeScale] : steps) {
        SCOPED_TRACE(EnumName(state));
        GameManager::SetState(state);
        EXPECT_EQ(Showing(), panels);
        EXPECT_EQ(Time::Scale(), timeScale);
        EXPECT_EQ(ScreenClass::Instance().screenClass, EnumName(state));
    }
    EXPECT_EQ(ScreenClass::Instance().screenName, "Lost Love");

    // In a home level, pausing brings up no panels, unlike the Paused row above.
    LevelManager::Instance->isHomeLevel = true;
    GameManager::SetState(GameState::Paused);
    EXPECT_EQ(Showing(), Names{});
    EXPECT_EQ(ScreenClass::Instance().screenName, "Home");
}

TEST_F(FlowTest, ASceneIsSwappedUnderCoverAndSlowMotionEndsWithIt) {
    StartScene("[name: Old]");
    const AudioSource& music = *SoundManager::Instance().musicSource;
    ASSERT_TRUE(GameManager::Instance().SetTimeScale(0.3f));
    GameManager::Instance().LoadScene({"first"}, "First");
    // CoverSeconds is the element's duration plus 0.08, so shortly after the duration the cover is
    // up while the old scene is still there.
    RunFor(LoadingPanel::Instance().element->duration + 2 * kFrame);
    EXPECT_TRUE(World::FindNamed("Old"));
    EXPECT_EQ(Showing(), Names{"Loading"});
    EXPECT_EQ(music.volume, 0);

    // Long enough to pass the remaining 0.08 seconds and build the next scene.
    RunFor(0.2f);
    EXPECT_FALSE(World::FindNamed("Old"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(music.pitch, 1);
}

TEST_F(FlowTest, HomeReturnsToTheMapFollowsHardModeAndAsksForARatingAfterABoss) {
    Boot();
    // The view state is set before the load, and the home scene must open on it: StageActions
    // shows instead of Menu.
    GameManager::SetViewState(ViewState::Map);
    GameManager::SetState(GameState::LevelCompleted);
    GameManager::Instance().defeatedBoss = true;
    GameManager::Instance().LoadScene({"home"}, "Home");
    RunFor(2);
    // The exact set also shows that the rating panel has not opened yet; it is expected only after
    // the further two seconds below.
    EXPECT_EQ(Showing(), Names{"StageActions"});
    EXPECT_EQ(GameManager::GetGameState(), GameState::Active);
    EXPECT_FALSE(Named("Gloom").IsActive());

    GameSettings::ToggleHardMode();
    // The object follows the setting at once, without loading the scene again.
    EXPECT_TRUE(Named("Gloom").IsActive());
    RunFor(2);
    EXPECT_TRUE(Showing().contains("Rate"));
}

TEST_F(FlowTest, TheIntroScreenGoesHomeAtTheFirstPress) {
    StartScene("[IntroStart: {}]");
    RunFor(1);
    // A second without input must leave the intro in place, so the change of scene below is due to
    // the press.
    EXPECT_EQ(Scenes::Current().path, "test/scene");
    Input::FeedPointerDown(0, {10, 10});
    RunFor(1);
    EXPECT_EQ(Scenes::CurrentName(), "Home");
}

}  // namespace
}  // namespace kelvarra
