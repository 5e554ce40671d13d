/*
 * Checks how the GameSettings service comes into being and which of its values outlive a restart.
 * The tests write scene text, start the game, change values through static members and start
 * again, or subscribe to the change events and record what they hear. Instance() is called after a
 * start wherever the stored values matter, because starting alone does not make the service.
 */
#include "core/settings/game_settings.h"
#include "engine/scene/world.h"
#include "support/game_test.h"

namespace kelvarra {
namespace {

using SettingsTest = GameTest;

TEST_F(SettingsTest, AServiceIsMadeOnceFromItsTemplateAndOutlivesScenesAndCopies) {
    Write("Singletons/GameSettings", "GameSettings: {playStoreUrl: first, storePrefabRef: shop}");
    Write("shop", "name: Shop");
    // This scene carries a rival GameSettings with another address. Loading it must drop the rival
    // component and leave the first service as it was.
    Write("other", "objects: [{name: Copy, GameSettings: {playStoreUrl: second}}]");
    Start();
    EXPECT_FALSE(GameSettings::Existing());
    const Ref<GameSettings> settings = GameSettings::Instance();
    RunFrames(2);
    EXPECT_TRUE(World::FindNamed("Shop"));

    LoadScene("other");
    EXPECT_EQ(settings, &GameSettings::Instance());
    EXPECT_EQ(settings->playStoreUrl, "first");
    EXPECT_FALSE(Named("Copy").Find<GameSettings>());

    // A template without the GameSettings component still yields a service, named after the
    // template's object.
    Write("Singletons/GameSettings", "name: Bare");
    Start();
    EXPECT_EQ(GameSettings::Instance().Name(), "Bare");
}

TEST_F(SettingsTest, SettingsSurviveARestartButBoostersAndTheDebugUnlockDoNot) {
    options.debug = true;
    Start();
    GameSettings::Instance();
    EXPECT_TRUE(GameSettings::IsFirstLoad());
    EXPECT_TRUE(GameSettings::UnlockLevels);
    EXPECT_TRUE(GameSettings::LastPlayedLevelHM == "Lost Love");
    EXPECT_EQ(Engine::TargetFrameRate(), 60);

    GameSettings::LastPlayedLevel = "Pymbor";
    GameSettings::LastCompletedLevel = GameSettings::LastPlayedLevel;
    GameSettings::DayProgress += 1;
    // Choice 2 brings the frame rate down from 60 to 30 at once, and the rate is applied again
    // after the restart.
    GameSettings::FPSSetting = 2;
    GameSettings::HasLifeBooster = true;
    GameSettings::UnlockLevels = true;
    EXPECT_EQ(Engine::TargetFrameRate(), 30);
    // A second Device over the same folder reads the value, so it must have reached storage
    // without the game being quit.
    EXPECT_EQ(Device({saves.Path()}).preferences->GetInt("DAY_PROGRESS"), 2);

    options.debug = false;
    Start();
    GameSettings::Instance();
    EXPECT_EQ(GameSettings::LastCompletedLevel.Get(), "Pymbor");
    EXPECT_EQ(Engine::TargetFrameRate(), 30);
    // The stored flag is still true, yet the live booster reads false.
    EXPECT_TRUE(GameSettings::GetBooleanValue("HAS_LIFE_BOOSTER"));
    EXPECT_FALSE(GameSettings::HasLifeBooster);
    EXPECT_FALSE(GameSettings::UnlockLevels);
}

TEST_F(SettingsTest, HardModeIsNeverInForceOnAnEndlessLevel) {
    Write("endless", "objects: [{name: Manager, LevelManager: {isInfinityLevel: true}}]");
    StartScene("[{name: Manager, LevelManager: {}}]");
    int changes = 0;
    GameSettings::OnHardModeChanged.Subscribe(&GameSettings::Instance(), [&] { ++changes; });
    GameSettings::ToggleHardMode();
    EXPECT_TRUE(GameSettings::HardMode());

    LoadScene("endless");
    // The field has been true since the first toggle, so a plain flip would make it false. It is
    // still true afterwards, while HardMode() answers false for the endless level, and the count
    // of changes reaches 2.
    GameSettings::ToggleHardMode();
    EXPECT_FALSE(GameSettings::HardMode());
    EXPECT_TRUE(GameSettings::hardMode);
    EXPECT_EQ(changes, 2);
}

TEST_F(SettingsTest, MusicRoundsToEvenAndRetriesAnnounceTheirEnd) {
    Start();
    std::vector<int> heard;
    GameSettings::OnMusicSettingChanged.Subscribe(&GameSettings::Instance(),
                                                  [&](int value) { heard.push_back(value); });
    // Halves go to the even neighbour: 0.5 becomes 0 and 1.5 becomes 2. The 1 comes last because
    // the volume of 0.9 below belongs to that setting.
    for (const float value : {0.5f, 1.5f, 1.f}) GameSettings::SetMusicSetting(value);
    EXPECT_THAT(heard, testing::ElementsAre(0, 2, 1));
    EXPECT_FLOAT_EQ(GameSettings::MusicSetting(), 0.9f);

    heard.clear();
    GameSettings::OnNoRetryLeft.Subscribe(&GameSettings::Instance(), [&] { heard.push_back(GameSettings::RetryLeft); });
    GameSettings::ResetRetry();
    // Six uses take the count from 5 through 0 to -1. The event comes on reaching 0 and again on
    // the use after it.
    for (int i = 0; i < 6; ++i) GameSettings::UseRetry();
    EXPECT_THAT(heard, testing::ElementsAre(0, -1));
}

}  // namespace
}  // namespace kelvarra
