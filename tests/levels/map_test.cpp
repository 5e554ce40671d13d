/*
 * Plays the game's home page and level map from start to finish: saved progress is put in place, a
 * scene is loaded, taps and clicks are fed in, frames are run, and the outcome is read back from
 * the live objects. Progress travels through the local repository and settings, which the map
 * reads when it opens, so a test stores its rows and sets the difficulty before opening the map.
 * From then on the map, the token's mover and the level it stands on are shared global state, and
 * the fixture's helpers need the map to be open. Layout is judged in canvas units, so that several
 * screen sizes can share one check.
 */
#include <filesystem>

#include "core/flow/game_manager.h"
#include "core/flow/screen_class.h"
#include "core/saves/local_repository.h"
#include "core/settings/game_settings.h"
#include "core/wallet/currency_manager.h"
#include "engine/data/resources.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/world_text.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_element.h"
#include "levels/map/levels_map.h"
#include "levels/map/water_name.h"
#include "levels/map/waypoints_mover.h"
#include "meta/challenges/challenge.h"
#include "meta/characters/character_manager.h"
#include "player/player.h"
#include "support/game_test.h"
#include "ui/navigation/button_controller.h"
#include "ui/navigation/home_button.h"
#include "ui/navigation/main_menu.h"
#include "ui/navigation/screen_player.h"
#include "ui/stage/kelvarra_lock.h"
#include "ui/stage/stage_panel_gui.h"
#include "ui/stage/unlock_level_gui.h"

namespace kelvarra {
namespace {

using testing::HasSubstr;

class MapTest : public GameTest {
protected:
    // Adds a row and never updates one, so storing the same key twice leaves two rows. The
    // defaults describe a level completed with one star in the normal difficulty, which lets tests
    // count stars by counting levels.
    static void Store(const std::string& key, int stars = 1, int score = 0, bool completed = true, bool hard = false) {
        LevelProgress row;
        row.levelKey = key;
        row.stars = stars;
        row.bestScore = score;
        row.isCompleted = completed;
        row.hardmode = hard;
        LocalRepository::Instance().Insert(row);
    }

    /// Starts a game in which the first `count` levels are completed.
    void StartAfter(int count) {
        Start();
        for (const Ref<Level>& level : Resources::LoadAll<Level>("levels")) {
            // Levels numbered below 1 are left out. A count of 5 stores levels 1 to 5, each with
            // one star, and a count of 0 stores nothing.
            if (level->levelIndex >= 1 && level->levelIndex <= count) Store(level->levelKey);
        }
    }

    void OpenHome(const std::string& scene = "scenes/home") {
        LoadScene(scene);
        RunFor(1);
    }

    // Reaches the map as a player does, from home through the story entry of the menu. The wait
    // lets the change of view get under way; tests that need the camera at rest run for longer.
    void OpenMap() {
        OpenHome();
        The<MainMenu>("Menu").OnStorySelected();
        RunFor(1.5f);
    }

    // Selects the level as a tap would, then runs two frames so that the mover has taken up the
    // walk, or turned it down, before the caller asks whether it is moving.
    void Choose(std::string_view level) {
        LevelsMap::OnLevelSelected(The<MapLevel>(level));
        RunFrames(2);
    }

    /// What keeps a water's name that shows from being read whole: the screen's edge or a control over it.
    static std::string NameObstacle() {
        const Camera& camera = *Camera::Main();
        // Canvas coordinates have their origin in the middle of the screen. A canvas of 1280 by
        // 720 spans -640 to 640 across and -360 to 360 up.
        const Bounds screen = Bounds::Around(Vec2(0), Screen::CanvasSize());
        for (const Ref<WaterName>& name : World::FindAll<WaterName>()) {
            // A name that is still fading counts as shown, so it has to be clear of obstacles from
            // its first visible frame to its last.
            if (name->Shown() == 0) continue;
            const Bounds world = name->Get<WorldText>().WorldBounds();
            // The text lives in the world and the controls on the canvas, so both corners are
            // projected through the camera before the two can be compared. The result holds for
            // the current frame only.
            const Bounds text{camera.WorldToCanvas(world.min), camera.WorldToCanvas(world.max)};
            const std::string which = name->Get<WorldText>().text;
            if (!screen.Contains(text.min) || !screen.Contains(text.max)) return which + " runs off the screen";
            for (const Interface::Shown& shown : Interface::Controls()) {
                if (shown.widget->CanvasBox().Overlaps(text))
                    return which + " lies under " + shown.widget->Object().Path();
            }
            // A level's medallion may come up under the name, but is drawn behind it.
            const auto place = [](const Sortable& drawn) { return std::pair(drawn.sortingLayer, drawn.order); };
            // Pairs compare by sorting layer first and by order second. A part at (1, 9) is behind
            // a name at (2, 0), while one at (2, 0) ties with it and counts as covering it, since
            // a tie does not promise that the name is drawn on top.
            for (const Ref<Renderer>& part : World::FindAll<Renderer>()) {
                if (!part->IsRunning() || !part->Object().FindInParents<MapLevel>()) continue;
                // Both boxes are in world units here, so no projection is needed.
                if (part->WorldBounds().Overlaps(world) && place(*part) >= place(name->Get<WorldText>()))
                    return which + " lies under " + part->Object().Path();
            }
        }
        return "";
    }

    /// A level on the screen that a control or a caption of the map's bar lies over, so that a tap there misses it.
    static std::string NodeObstacle() {
        const Camera& camera = *Camera::Main();
        const Bounds screen = Bounds::Around(Vec2(0), Screen::CanvasSize());
        std::vector<const Widget*> over;
        // The level's records fold away, and where they open by themselves, on a boss, the next water is still shut.
        for (const Interface::Shown& shown : Interface::Controls()) {
            const Ref<UiElement> element = shown.widget->Object().FindInParents<UiElement>();
            if (!element || element->ElementName() != "StagePanel") over.push_back(&*shown.widget);
        }
        // The boosters' caption goes with them.
        const bool boosters = std::ranges::any_of(
            over, [](const Widget* widget) { return widget->Object().Path().find("Boosters/") != std::string::npos; });
        // The heading is no control, so the loop above does not collect it. It is added by hand,
        // and only while a booster control is up, because otherwise it is folded away too.
        if (boosters) over.push_back(&World::FindNamed("Boosters/Heading")->Get<Widget>());
        for (const Ref<MapLevel>& node : LevelsMap::Instance->GetMapLevels()) {
            // Beside a boss the next water is shut, and its levels, which a tap cannot open, may peek in at the corner
            // under the gate.
            const Level& standing = *LevelsMap::CharacterLevel->level;
            // A level without a row in the save has no progress object, so that is tested before
            // its completed flag is read.
            const bool completed = node->levelProgress && node->levelProgress->isCompleted;
            if (standing.isBoss && node->level->actKey != standing.actKey && !completed) continue;
            const Bounds world = node->Get<Collider>().WorldBounds();
            const Bounds place{camera.WorldToCanvas(world.min), camera.WorldToCanvas(world.max)};
            // One that is more off the screen than on it is not in sight.
            const Vec2 shown = place.Intersection(screen).Size();
            // Compares the visible area with half of the whole. For a node of 100 by 80, half is
            // 4000: with 40 by 80 in view it has 3200 and is passed over, with 50 by 80 it has
            // exactly 4000 and is checked.
            if (shown.x * shown.y < place.Size().x * place.Size().y / 2) continue;
            for (const Widget* widget : over) {
                if (widget->CanvasBox().Overlaps(place)) return node->Key() + " lies under " + widget->Object().Path();
            }
        }
        return "";
    }

    // Reads the level the token is assigned to, not where it is drawn. In mid-walk the two may
    // differ, so wait for the mover to stop before relying on it.
    static std::string Standing() { return LevelsMap::CharacterLevel->Key(); }
    static SceneObject& Fish() { return *ScreenPlayer::Instance->characterContainer; }
};

TEST_F(MapTest, TheWatersNameReadsWholeBesideTheButtonsAllTheWayAlong) {
    // Covers a usual wide screen, a squarer one and a very wide one. The squarer one also runs in
    // hard mode, so that the waters of both difficulties are looked at.
    for (const auto& [size, hard] :
         {std::pair(Vec2(1280, 720), false), std::pair(Vec2(1024, 768), true), std::pair(Vec2(2520, 1080), false)}) {
        SCOPED_TRACE(fmt::format("{}x{}{}", size.x, size.y, hard ? " hard" : ""));
        Start();
        Screen::SetSize(size);
        for (const Ref<Level>& level : Resources::LoadAll<Level>("levels")) {
            // Completes every level in the difficulty about to be shown, so that none is locked
            // and the token can be sent to each in turn.
            if (level->levelIndex >= 1) Store(level->levelKey, 3, 0, true, hard);
        }
        GameSettings::SetHardMode(hard);
        OpenMap();
        RunFor(3);
        // One level after another, the map scrolling along as the token swims.
        for (const Ref<MapLevel>& node : LevelsMap::Instance->GetMapLevels()) {
            LevelsMap::OnLevelSelected(*node);
            // Looks at every frame of the walk and at no fewer than 90, so that a name still
            // fading in after a short walk, or where the token does not move at all, is watched as
            // well.
            for (int frame = 0; frame < 90 || WaypointsMover::Instance->IsMoving(); ++frame, RunFrames(1)) {
                ASSERT_EQ(NameObstacle(), "") << "on the way to " << node->Key();
            }
            const auto names = World::FindAll<WaterName>();
            // Searches for a name that is shown in full, exactly 1, which the 90 frames above
            // leave time for. The check that follows guards the dereference after it.
            const auto shown = std::ranges::find(names, 1.f, &WaterName::Shown);
            ASSERT_NE(shown, names.end()) << "at " << node->Key();
            // The name and the level must hang under the same parent, which proves that the name
            // on show is that of the water the token is in and not of a neighbour.
            EXPECT_EQ((*shown)->Object().Parent(), node->Object().Parent()) << "at " << node->Key();
        }
        // And back by hand.
        const Vec2 grip = Screen::Size() * Vec2(0.3f, 0.5f);
        // Each stroke pulls the view back by half a screen: ten steps of 0.05 of the width. It
        // starts at 0.3 of the width and ends at 0.8, so the pointer stays on the screen. Twelve
        // strokes add up to six screen widths.
        for (int stroke = 0; stroke < 12; ++stroke) {
            Input::FeedPointerDown(0, grip);
            RunFrames(1);
            for (int step = 1; step <= 10; ++step) {
                Input::FeedPointerMove(0, grip + Vec2(size.x * 0.05f * step, 0));
                RunFrames(1);
                ASSERT_EQ(NameObstacle(), "") << "dragging";
            }
            Input::FeedPointerUp(0, grip + Vec2(size.x * 0.5f, 0));
            // The frames after the release are checked too, so that any movement the view still
            // makes without the finger is covered.
            for (int frame = 0; frame < 20; ++frame, RunFrames(1)) ASSERT_EQ(NameObstacle(), "") << "after a drag";
        }
        The<HomeButton>("HomeNavigation").HomeClick();
        RunFor(3);
        EXPECT_TRUE(std::ranges::all_of(World::FindAll<WaterName>(), [](const auto& name) {
            return name->Shown() == 0;
        })) << "no water's name at home";
    }
}

TEST_F(MapTest, WhereTheTokenStopsNoLevelInSightLiesUnderTheMapsControls) {
    Start();
    // Ordered by level number, so the number doubles as the count of completed levels and the loop
    // below moves forward through the adventure.
    std::map<int, std::string> keys;
    for (const Ref<Level>& level : Resources::LoadAll<Level>("levels")) {
        if (level->levelIndex >= 1) keys[level->levelIndex] = level->levelKey;
    }
    for (const Vec2 size : {Vec2(1280, 720), Vec2(1024, 768), Vec2(1680, 720)}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        // After each level the token swims on to the next, and the map comes to rest there.
        for (const auto& [count, key] : keys) {
            // On a save of its own, with just those levels behind it.
            Stop();
            // The game is stopped first, so that nothing is using the save while its folder is
            // emptied. Without this the rows of earlier rounds would stay, and a smaller count on
            // the next screen size would find later levels already completed.
            for (const auto& file : std::filesystem::directory_iterator(saves.Path()))
                std::filesystem::remove_all(file);
            StartAfter(count);
            Screen::SetSize(size);
            // Naming the same level as last played and last completed is what makes the map move
            // the token on to the next one instead of leaving it there.
            GameSettings::LastPlayedLevel = key;
            GameSettings::LastCompletedLevel = key;
            OpenMap();
            // The wait has an upper limit of 30 seconds, so a token that keeps swimming cannot
            // hang the run.
            RunUntil([] { return !WaypointsMover::Instance->IsMoving(); }, 30);
            // Until the bar is up and the view has come to rest.
            RunFor(3);
            EXPECT_EQ(NodeObstacle(), "") << "standing on " << Standing();
        }
    }
}

TEST_F(MapTest, TheHomeTilesWordsKeepClearOfTheScreensEdgeAndOfOneAnother) {
    for (const Vec2 size : {Vec2(1280, 720), Vec2(1024, 768), Vec2(1680, 720)}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        Start();
        Screen::SetSize(size);
        OpenHome();
        // Takes 8 units off each side, 16 from the width and 16 from the height, so a label that
        // merely touches the edge does not pass.
        const Bounds screen = Bounds::Around(Vec2(0), Screen::CanvasSize() - Vec2(2 * 8));
        std::vector<Ref<Label>> words;
        for (const Ref<Label>& label : World::FindAll<Label>()) {
            const std::string path = label->Object().Path();
            if (path.find("Left tiles/") != std::string::npos || path.find("Right tiles/") != std::string::npos)
                words.push_back(label);
        }
        // Guards the search by path. If the tiles were renamed, the list would be empty and the
        // loops below would pass without checking a single label.
        ASSERT_GE(words.size(), 7u);
        for (const Ref<Label>& word : words) {
            const Bounds box = word->CanvasBox();
            EXPECT_TRUE(screen.Contains(box.min) && screen.Contains(box.max)) << word->Object().Path();
            for (const Ref<Label>& other : words) {
                if (other != word)
                    EXPECT_FALSE(box.Overlaps(other->CanvasBox()))
                        << word->Object().Path() << " and " << other->Object().Path();
            }
        }
    }
}

TEST_F(MapTest, TheCacheKeepsTheDifficultiesApartAndPrefersABetterCompletedDuplicate) {
    // Four rows for A are in the normal difficulty. The 300 is the highest score but is not
    // completed, so it loses to the completed 100. The 200 then beats 100, and the 150 that
    // follows does not replace it. The 900 belongs to hard mode and must not leak across.
    Start();
    Store("A", 1, 100);
    Store("A", 2, 300, false);
    Store("A", 3, 200);
    Store("A", 0, 150);
    Store("A", 1, 900, true, true);
    Store("");
    SQLMapProgressManager cache;
    EXPECT_EQ(cache.GetCachedLevelProgress(false).size(), 1u);
    EXPECT_EQ(cache.GetLevelProgress("A", false)->bestScore, 200);

    // The hard row starts with a score of 900 and one star. The first save brings the time of 40
    // and raises the stars to 2, while its score of 10 is too low to count. The second is slower
    // and has no stars, so it changes none of the three. Each value keeps its own best.
    cache.SaveLevelProgress("A", true, 40, 10, 2, 1);
    cache.SaveLevelProgress("A", true, 50, 10, 0, 1);
    // A second manager does the reading, so the result does not depend on what the first one holds
    // in memory.
    const LevelProgress saved = *SQLMapProgressManager().GetLevelProgress("A", true);
    EXPECT_EQ(std::tuple(saved.bestTime, saved.bestScore, saved.stars), std::tuple(40.f, 900, 2));
}

TEST_F(MapTest, OnlyTheNextLevelOpensAndOnlyItsActIsShown) {
    // With levels 1 to 5 completed, level 6 is the next one: it is open and carries the portal,
    // and 7 onwards are locked. Levels up to 10 show their interface although 7 to 10 cannot be
    // played yet, because they share the act of level 6.
    StartAfter(5);
    OpenMap();
    for (const Ref<MapLevel>& node : LevelsMap::Instance->GetMapLevels()) {
        SCOPED_TRACE(node->Key());
        EXPECT_EQ(node->editorNumber, node->level->levelIndex);
        EXPECT_EQ(node->IsLocked, node->editorNumber > 6);
        EXPECT_EQ(node->portal->IsActive(), node->editorNumber == 6);
        EXPECT_EQ(node->LevelGUI->IsActive(), node->editorNumber <= 10);
    }

    // The flag has no effect on nodes already set up, so the map's loading step is run again by
    // hand after it is set.
    GameSettings::UnlockLevels = true;
    LevelsMap::Instance->OnLoadComplete();
    EXPECT_FALSE(The<MapLevel>("Map/Last Stand").IsLocked);
    EXPECT_TRUE(The<MapLevel>("Map/Last Stand").LevelGUI->IsActive());
}

TEST_F(MapTest, TheAdventureResumesWhereThePlayerLeftOff) {
    const struct {
        int completed;
        const char *played, *lastCompleted, *expected;
    } cases[] = {{3, "Sponge Garden", "Sponge Garden", "Barracuda Run"},
                 {3, "Sponge Garden", "Bubble Climb", "Sponge Garden"},
                 {3, "Barracuda Run", "Bubble Climb", "Lost Love"},
                 {25, "Rizuriv", "Rizuriv", "Rizuriv"}};
    for (const auto& each : cases) {
        StartAfter(each.completed);
        GameSettings::LastPlayedLevel = each.played;
        GameSettings::LastCompletedLevel = each.lastCompleted;
        OpenMap();
        EXPECT_EQ(Standing(), each.expected);
        // An exact match, since the token has to be placed on the level when the map opens and not
        // be still on its way there.
        EXPECT_EQ(WaypointsMover::Instance->Position(), LevelsMap::CharacterLevel->Position());
    }
}

TEST_F(MapTest, TheTokenFinishesOneWalkBeforeAnotherAndSwimsUprightBothWays) {
    StartAfter(3);
    OpenMap();
    // The second walk begins where the first ends. Lost Love lies to the left of the start and
    // Bubble Climb to the right of Lost Love, so swapping the pairs would make the headings wrong.
    for (const auto& [level, heading] : {std::pair("Lost Love", -1.f), std::pair("Bubble Climb", 1.f)}) {
        Choose(level);
        // Sent while the token is still swimming. The walk under way must win, which the check
        // after the loop shows: the token stands on the first choice.
        Choose("Sponge Garden");
        for (int frame = 0; WaypointsMover::Instance->IsMoving(); RunFrames(1)) {
            // Fails after 600 frames instead of looping for ever if the token does not arrive.
            ASSERT_LT(++frame, 600);
            // The sign of the first axis tells which way the fish faces: -1 times a heading of -1
            // is positive. The second axis must stay positive too, which rules out turning the
            // fish by a half rotation that would leave it belly up.
            ASSERT_GT(Fish().Matrix().x.x * heading, 0);
            ASSERT_GT(Fish().Matrix().y.y, 0);
        }
        EXPECT_EQ(Standing(), level);
    }
}

TEST_F(MapTest, GoingHomeInMidWalkOrFromAPageOverTheMapBringsTheFishBack) {
    StartAfter(3);
    for (const ViewState view : {ViewState::Map, ViewState::Screen}) {
        OpenMap();
        Choose("Lost Love");
        // Sets the view state while the token is still on its way, so home is chosen once from the
        // map itself and once as if a page lay over it.
        GameManager::SetViewState(view);
        The<HomeButton>("HomeNavigation").HomeClick();
        RunFor(3);
        EXPECT_TRUE(LevelsMap::Instance->IsTokenParked());
        // The fish is shown at another size as a token on the map, so its full scale has to be
        // back along with its place.
        EXPECT_EQ(Fish().LocalScale(), Vec2(1));
        EXPECT_EQ(GameManager::GetViewState(), ViewState::Home);
        EXPECT_TRUE(The<UiElement>("Menu").IsVisible());
    }
}

TEST_F(MapTest, TheScoresTellTheScreenTrackerAndGiveItBackToThePageTheyCovered) {
    Start();
    OpenHome();
    ScreenClass& tracker = ScreenClass::Instance();
    // A page must be open before the scores are, because the point is which page the tracker
    // returns to when they close.
    UiElement::Show("Settings", "Main Menu");
    RunFor(0.5f);
    ASSERT_EQ(tracker.screenClass, "Settings");

    ButtonController::ShowAllLeaderboards();
    RunFor(0.5f);
    ASSERT_TRUE(The<UiElement>("Leaderboards").IsVisible());
    EXPECT_EQ(tracker.screenClass, "Leaderboards");
    EXPECT_EQ(GameManager::GetViewState(), ViewState::Screen);

    The<Button>("Leaderboards/Panel/Close").Click();
    RunFor(0.5f);
    EXPECT_EQ(tracker.screenClass, "Settings");
    EXPECT_EQ(tracker.screenName, ScreenClass::HOME);
    EXPECT_TRUE(The<UiElement>("Settings").IsVisible());
}

TEST_F(MapTest, EveryWayHomeFromAPageTakesTheScreenTrackerHome) {
    Start();
    OpenHome();
    ScreenClass& tracker = ScreenClass::Instance();
    // The home button, the page's own close button and the backdrop behind it must all leave the
    // tracker in the same state, with the page just closed kept as the previous one.
    for (const char* way : {"HomeNavigation/Home", "Settings/Panel/Close", "Settings/backdrop"}) {
        SCOPED_TRACE(way);
        UiElement::Show("Settings", "Main Menu");
        RunFor(0.5f);
        ASSERT_EQ(tracker.screenClass, "Settings");
        The<Button>(way).Click();
        RunFor(1);
        EXPECT_FALSE(The<UiElement>("Settings").IsVisible());
        EXPECT_EQ(tracker.screenName, ScreenClass::HOME);
        EXPECT_EQ(tracker.screenClass, ScreenClass::HOME);
        EXPECT_EQ(tracker.prevClass, "Settings");
    }

    // The scores over a page, closed with the home button, leave nothing of either page behind.
    UiElement::Show("Settings", "Main Menu");
    // Opened with no frame in between, so the scores cover a page that has only just been asked
    // for.
    ButtonController::ShowAllLeaderboards();
    RunFor(0.5f);
    The<Button>("HomeNavigation/Home").Click();
    RunFor(1);
    EXPECT_FALSE(The<UiElement>("Leaderboards").IsVisible());
    EXPECT_EQ(tracker.screenClass, ScreenClass::HOME);

    // So the scores opened from home give the tracker back to home, not to the page that was closed.
    ButtonController::ShowAllLeaderboards();
    RunFor(0.5f);
    The<Button>("Leaderboards/Panel/Close").Click();
    RunFor(1);
    EXPECT_EQ(tracker.screenClass, ScreenClass::HOME);
}

TEST_F(MapTest, DraggingLooksAheadAndChoosingALevelLooksBack) {
    StartAfter(0);
    OpenMap();
    RunFor(4);
    // Taken after a long wait, when the view has settled, since the last check compares with it.
    const Vec2 rest = Camera::Main()->Position();
    const Vec2 grip = Screen::Size() * 0.7f, drop = grip - Vec2(300, 0);
    // The point of the world under the finger before the drag. If the view follows the finger one
    // to one, the same point lies under the place where the finger is lifted, 300 pixels further
    // left.
    const Vec2 held = Camera::Main()->ScreenToWorld(grip);
    Input::FeedPointerDown(0, grip);
    // One frame passes between press, move and release, so that each is handled as a step of its
    // own.
    RunFrames(1);
    Input::FeedPointerMove(0, drop);
    RunFrames(1);
    Input::FeedPointerUp(0, drop);
    RunFor(1);
    EXPECT_NEAR(Camera::Main()->ScreenToWorld(drop).x, held.x, 0.1f);

    Choose("Lost Love");
    RunFor(2);
    EXPECT_NEAR(Camera::Main()->Position().x, rest.x, 0.1f);
}

TEST_F(MapTest, AChallengeIsMarkedInItsDifficultyAndPaidForBeforeTheLevelStarts) {
    Write("hunt",
          "Challenge: {level: levels/reef/levels#lost_love, timeLimit: 60,"
          " objectives: [{ChallengeObjective: {targetKey: sprat}}]}");
    StartAfter(0);
    OpenMap();
    const Ref<Challenge> hunt = Resources::Load<Challenge>("hunt");
    // The map is in the normal difficulty, so a hard challenge must not be taken up. The same
    // object is then offered again as a normal one.
    hunt->isHardmode = true;
    LevelsMap::Instance->OnChallengeActivated(hunt);
    EXPECT_FALSE(LevelsMap::challenge);
    hunt->isHardmode = false;
    LevelsMap::Instance->OnChallengeActivated(hunt);
    EXPECT_TRUE(Named("Lost Love/Challenge marker").IsActive());

    // One short of the price must not start loading, and it has to come first because a successful
    // try leaves a load in progress. With 5 more than the price the level loads and exactly those
    // 5 remain, so the attempt is charged once.
    for (const int spare : {-1, 5}) {
        CurrencyManager::SetCurrency(hunt->GetAttemptPrice() + spare, CurrencyType::Adapt);
        The<StagePanelGUI>("Stage").OnPlayClicked();
        EXPECT_EQ(Scenes::IsLoading(), spare >= 0);
    }
    EXPECT_EQ(CurrencyManager::AdaptPoints(), 5);
}

TEST_F(MapTest, ContinueLeadsStraightOnExceptOnEitherSideOfABoss) {
    // Of these three, only bubble_climb leads straight on to another level. The other two return
    // to the home scene.
    const std::pair<std::string, std::string> cases[] = {
        {"bubble_climb", "levels/reef/barracuda_run"}, {"barracuda_run", "scenes/home"}, {"pymbor", "scenes/home"}};
    for (const auto& [level, next] : cases) {
        // A scene with just a camera and a level manager is enough, since the way on depends on
        // which level the manager holds.
        Write("at_" + level, "objects: [{Camera: {}, LevelManager: {level: levels/reef/levels#" + level + "}}]");
    }
    StartAfter(0);
    OpenMap();
    for (const auto& [level, next] : cases) {
        LoadScene("at_" + level);
        ButtonController::Continue();
        RunFor(1);
        EXPECT_EQ(Scenes::Current().path, next);
    }
}

TEST_F(MapTest, OpeningALevelWithoutStarsMakesNoSecondRow) {
    StartAfter(1);
    OpenMap();
    for (const char* level : {"Sponge Garden", "Sponge Garden", "Lost Love"}) {
        // The unlock panel acts on the level the token stands on, so that is set directly and no
        // walk is needed.
        LevelsMap::CharacterLevel = The<MapLevel>(level);
        The<UnlockLevelGUI>("UnlockLevel").UnlockLevelClicked();
        RunFor(0.5f);
        EXPECT_TRUE(LevelsMap::CharacterLevel->levelProgress->isStarUnlocked);
    }
    const auto rows = LocalRepository::Instance().GetAll<LevelProgress>();
    // The save starts with the one completed level. Sponge Garden gains a row on the first click
    // and reuses it on the second, and Lost Love reuses the one it has, which makes two. The first
    // row must still be completed, so unlocking must not reset it.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(rows[0].isCompleted);
}

TEST_F(MapTest, AModelThatArrivesAfterALaterRebuildIsDiscarded) {
    Start();
    OpenHome();
    // Raised twice with no frame in between, so the second rebuild begins before the model of the
    // first can arrive. Only the player that the screen currently holds may be left in the world.
    CharacterManager::OnCharactersLoaded.Raise();
    CharacterManager::OnCharactersLoaded.Raise();
    RunFrames(3);
    EXPECT_EQ(World::FindAll<Player>(), std::vector{ScreenPlayer::Instance->mainPlayer->player});
}

TEST_F(MapTest, TheRatingPromptFollowsABossIfThereIsAPageToRateOn) {
    for (const std::string address : {"", "https://example.org/rate"}) {
        Start();
        GameSettings::Instance().playStoreRateUrl = address;
        GameManager::Instance().defeatedBoss = true;
        OpenHome();
        RunFor(3);
        EXPECT_EQ(The<UiElement>("Rating/Rate").IsVisible(), !address.empty());
    }
    // Uses the game left running by the last pass of the loop, so the address that brings up the
    // prompt has to be the last in the list.
    The<Button>("Rate now").Click();
    EXPECT_TRUE(GameSettings::HasRated);
    EXPECT_FALSE(The<UiElement>("Rating/Rate").IsVisible());
}

TEST_F(MapTest, AnEndlessModeOpensForGoodWithEnoughStars) {
    Write("modes", "objects: [{Canvas: {}, children: [{use: interface/home/mode_button, stars: 4, deep: true}]}]");
    // Three levels at one star each make 3, one short of the 4 the gate asks for. The level stored
    // further down brings the fourth.
    StartAfter(3);
    LoadScene("modes");
    The<KelvarraLock>("Gate").UnlockKelvarraClick();
    EXPECT_FALSE(The<Button>("Start").interactable);
    EXPECT_FALSE(Named("Badges").IsActive()) << "nothing waits behind a shut gate";

    Store("Barracuda Run");
    The<KelvarraLock>("Gate").UnlockKelvarraClick();
    RunFor(1);
    EXPECT_FALSE(Named("Gate").IsActive());
    EXPECT_TRUE(Named("Badges").IsActive());
    // This gate belongs to the deep mode, and opening it must not count as opening the other one.
    EXPECT_FALSE(GameSettings::IsKelvarraUnlocked());

    // A new start keeps the save, so the gate must already be open when the scene loads, without
    // another click.
    Start();
    LoadScene("modes");
    EXPECT_FALSE(Named("Gate").IsActive());
    EXPECT_TRUE(The<Button>("Start").interactable);
    EXPECT_TRUE(Named("Badges").IsActive());
}

TEST_F(MapTest, TheAssetCheckRefusesALevelWithoutAPredecessor) {
    // Moves Last Stand to number 30 in a copy of the home scene, which leaves a hole in the
    // numbering in front of Rizuriv for the check to report.
    Write("gap", "extends: scenes/home\nwith: {Map/Last Stand: {MapLevel: {editorNumber: 30}}}");
    Start();
    EXPECT_THAT(Resources::CheckAll().errors, testing::Contains(HasSubstr("just before Rizuriv")));
}

}  // namespace
}  // namespace kelvarra
