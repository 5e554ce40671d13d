/*
 * Carries progress from one install to another through a shared cloud folder. Rows, settings and
 * balances are stored locally, SaveProgress sends them up, SwitchInstall restarts the game on the
 * other save folder, and LoadProgress merges the cloud's data into what is there. Further tests
 * damage the cloud data, follow the upload after a finished level, and look at balances and
 * leaderboards. The sync manager reacts to events once its instance exists, so some tests call
 * Sync() just to make it.
 */
#include "core/cloud/sync_manager.h"

#include "core/flow/game_manager.h"
#include "core/saves/local_repository.h"
#include "core/settings/game_settings.h"
#include "core/wallet/currency_manager.h"
#include "levels/level_manager.h"
#include "support/game_test.h"

namespace kelvarra {
namespace {

/// Two installs, each with its own save, that share one cloud folder.
class SyncTest : public GameTest {
protected:
    // Start is called from this constructor because a virtual call made while the base is being
    // built would not reach the OnEngineStarted below.
    SyncTest() { Start(); }
    // The folders are members of this class and are gone before the base destructor runs, so the
    // game has to stop here, while they still exist.
    ~SyncTest() override { Stop(); }

    // Puts in a device whose save folder depends on the current install, while the cloud folder is
    // the same for both.
    void OnEngineStarted() override {
        const auto& save = secondInstall ? otherSaves.Path() : saves.Path();
        Engine::Provide(std::make_unique<Device>(DeviceOptions{save, cloud.Path()}));
    }

    /// Quits, and starts the other install.
    void SwitchInstall() {
        // The flip must come before Start, since OnEngineStarted reads the flag to choose the
        // folder.
        secondInstall = !secondInstall;
        Start();
    }

    static void SignIn() { Device::Get().gameServices->SignIn(); }
    static SyncManager& Sync() { return SyncManager::Instance(); }
    static LocalRepository& Repository() { return LocalRepository::Instance(); }
    static CloudStore& Cloud() { return *Device::Get().cloudStore; }

    static LevelProgress Level(std::string key, bool hard, int stars) {
        LevelProgress row;
        row.levelKey = std::move(key);
        row.hardmode = hard;
        row.stars = stars;
        row.isCompleted = true;
        return row;
    }
    static CharacterProgress Fish(std::string key, int level) {
        CharacterProgress row;
        row.key = std::move(key);
        row.level = level;
        row.isClaimed = true;
        return row;
    }

    template <class M>
    static void Store(M row) {
        Repository().Insert(row);
    }

    /// Each stored level as key, difficulty and stars.
    static std::string Levels() {
        std::string text;
        // Hard rows get a star after the key, and entries end in a space, so expected strings do
        // too. They also depend on the order in which GetAll returns the rows.
        for (const LevelProgress& row : Repository().GetAll<LevelProgress>())
            text += fmt::format("{}{}:{} ", row.levelKey, row.hardmode ? "*" : "", row.stars);
        return text;
    }

    int loads = 0;
    TempFolder cloud;
    TempFolder otherSaves;
    bool secondInstall = false;
};

TEST_F(SyncTest, ASecondInstallIsRestoredFromTheCloud) {
    SignIn();
    Store(Level("Lost Love", false, 3));
    Store(Level("Lost Love", true, 1));
    Store(Fish("pip", 4));
    GameSettings::LastPlayedLevel = "Sponge Garden";
    GameSettings::ShellRecord = 12;
    CurrencyManager::AddCurrency(5, nullptr, CurrencyType::Shell, "gift");
    ASSERT_TRUE(Sync().SaveProgress().success);

    SwitchInstall();
    SignIn();
    // What this install already holds: one row the cloud also has, under another id, and one it lacks.
    Store(Fish("gill", 2));
    Store(Level("Lost Love", true, 0));
    // The hard row is the one level stored here so far, so front() is that row. Its id is kept to
    // show that the merge updates the row in place.
    const int hardId = Repository().GetAll<LevelProgress>().front().id;
    SyncManager::OnLoadComplete.Subscribe(&Sync(), [this] { ++loads; });

    const SyncManager::SyncResult result = Sync().LoadProgress();
    EXPECT_TRUE(result.success) << result.errorMessage;
    EXPECT_EQ(loads, 1);
    // The cloud's 1 star replaces the local 0, and the normal level is added behind the row that
    // was already there.
    EXPECT_EQ(Levels(), "Lost Love*:1 Lost Love:3 ");
    EXPECT_EQ(Repository().GetAll<LevelProgress>().front().id, hardId);
    EXPECT_EQ(Repository().GetByKey<CharacterProgress>("pip")->level, 4);
    // A row the cloud lacks is kept, so loading adds and updates but does not delete.
    EXPECT_TRUE(Repository().GetByKey<CharacterProgress>("gill"));
    EXPECT_EQ(GameSettings::LastPlayedLevel.Get(), "Sponge Garden");
    EXPECT_EQ(GameSettings::ShellRecord, 12);
    EXPECT_EQ(CurrencyManager::Shells(), 5);
    // Never changed on the first install, and still not lost.
    EXPECT_EQ(CurrencyManager::Gems(), 10);
    EXPECT_EQ(CurrencyManager::AdaptPoints(), 2000);
}

TEST_F(SyncTest, DamagedOrMissingCloudDataChangesNothing) {
    SignIn();
    SyncManager::OnLoadComplete.Subscribe(&Sync(), [this] { ++loads; });
    // Nothing has been uploaded yet. The load reports failure with a message, and still raises
    // OnLoadComplete, so whoever waits for it can go on.
    const SyncManager::SyncResult fresh = Sync().LoadProgress();
    EXPECT_FALSE(fresh.success);
    EXPECT_FALSE(fresh.errorMessage.empty());
    EXPECT_EQ(loads, 1);

    Store(Level("Lost Love", false, 2));
    ASSERT_TRUE(Sync().SaveProgress().success);
    Cloud().SetInt("Gem", 999);
    // JSON cut off in the middle of an object. This one unreadable part must keep the readable
    // ones, such as the levels, from being applied.
    Cloud().SetText("achievements", "[{\"key\": ");
    Cloud().Synchronize();
    // With the local row gone, a load that applied only some parts would show itself by bringing
    // the level back.
    Repository().DeleteAll<LevelProgress>();
    CurrencyManager::AddCurrency(3, nullptr, CurrencyType::Gem, "gift");

    const SyncManager::SyncResult damaged = Sync().LoadProgress();
    EXPECT_FALSE(damaged.success);
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(Levels(), "");
    // The starting 10 plus the gift of 3.
    EXPECT_EQ(CurrencyManager::Gems(), 13);
}

TEST_F(SyncTest, ACompletedLevelIsUploadedOnceItsResultIsStoredAndOnlyWhenSignedIn) {
    const auto uploaded = [] { return !Cloud().GetText("levels").empty(); };
    // Makes the instance first, so that the missing upload below is due to being signed out and
    // not to nobody listening.
    Sync();
    GameManager::SetState(GameState::LevelCompleted);
    LevelManager::OnLevelCompleted.Raise();
    EXPECT_FALSE(uploaded());

    SignIn();
    // The state changes before the result is stored, so an upload at this point would lack the new
    // row. It has to wait for OnLevelCompleted, raised after Store.
    GameManager::SetState(GameState::LevelCompleted);
    EXPECT_FALSE(uploaded());
    Store(Level("Lost Love", false, 3));
    LevelManager::OnLevelCompleted.Raise();
    EXPECT_TRUE(uploaded());
    EXPECT_NE(Cloud().GetText("levels").find("Lost Love"), std::string::npos);
}

TEST_F(SyncTest, BalancesArePushedAsTheyChangeEvenWhenSignedOut) {
    Sync();
    CurrencyManager::AddCurrency(7, nullptr, CurrencyType::FriendToken, "gift");
    // No SaveProgress and no sign-in came before: the change of balance alone writes the cloud
    // value.
    EXPECT_EQ(Cloud().GetInt("FriendToken"), 7);
    EXPECT_EQ(Cloud().GetInt("Star"), 0);
}

TEST_F(SyncTest, LeaderboardsHaveTheirIds) {
    using enum SyncManager::LeaderboardType;
    EXPECT_EQ(SyncManager::GetLeaderboardId(Deep), "deep_leaderboard");
    EXPECT_EQ(SyncManager::GetLeaderboardId(HMAdventure), "hm_adventure_leaderboard");
    // 9 is no member of the enum, and the answer is an empty id instead of an exception.
    EXPECT_EQ(SyncManager::GetLeaderboardId(static_cast<SyncManager::LeaderboardType>(9)), "");
    SignIn();
    Sync().AddScoreToLeaderboard(Adventure, 420, "pip");
    ASSERT_EQ(Device::Get().gameServices->TopScores("adventure_leaderboard").size(), 1u);
    EXPECT_EQ(Device::Get().gameServices->TopScores("adventure_leaderboard")[0].score, 420);
}

}  // namespace
}  // namespace kelvarra
