/*
 * Exercises the save layer on real files in the save folder. Rows go in through the repository
 * singleton and are read back through it, through the PlayerStats totals or over a second
 * connection to the database. The fixture starts the game in its constructor, since the device and
 * the repository are reached through a running game. Later tests restart the game over damaged
 * files or fill the disk, then look at what is left of the rows.
 */
#include "core/saves/local_repository.h"
#include "core/saves/player_stats.h"
#include "core/settings/game_settings.h"
#include "platform/storage/files.h"
#include "support/full_disk.h"
#include "support/game_test.h"

namespace kelvarra {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::SizeIs;

class SavesTest : public GameTest {
protected:
    SavesTest() { Start(); }

    static LocalRepository& Repository() { return LocalRepository::Instance(); }

    // A row counts as completed from its first star, so the endless levels stored with 0 stars
    // below are not completed ones.
    static void StoreLevel(const char* key, bool hardmode, int stars, float bestTime) {
        LevelProgress row;
        row.levelKey = key;
        row.hardmode = hardmode;
        row.stars = stars;
        row.bestTime = bestTime;
        row.isCompleted = stars > 0;
        Repository().Insert(row);
    }

    static CharacterProgress Fish(const char* key, int level) {
        CharacterProgress row;
        row.key = key;
        row.level = level;
        return row;
    }
};

TEST_F(SavesTest, AFirstStartMakesTheSixTables) {
    LocalRepository::Load();
    // The callback adds nothing to the file, so the tables the query finds were made by the Load
    // above.
    Database file(Device::Get().saveFolder, "brackwend.sqlite", [](Database&) {});
    std::vector<std::string> tables;
    // The filter drops SQLite's own bookkeeping tables, such as sqlite_sequence. The query has no
    // ordering, yet ElementsAre compares position by position, so the order of creation matters
    // here.
    for (const Row& row : file.Run("select name from sqlite_master where type = 'table' and name not like 'sqlite%'")) {
        tables.push_back(std::get<std::string>(row[0]));
    }
    EXPECT_THAT(tables, ElementsAre("LevelProgress", "CharacterProgress", "AchievementProgress", "DailyQuestProgress",
                                    "FriendProgress", "ChallengeProgress"));
}

TEST_F(SavesTest, ACharacterHasOneRowWhichUpsertsReplace) {
    auto pip = Fish("pip", 1);
    Repository().Insert(pip);
    // A second object with the same key: Insert must refuse it, while Upsert finds the row by key
    // and raises its level from 1 to 2.
    auto twin = Fish("pip", 2);
    EXPECT_THROW(Repository().Insert(twin), StorageError);
    Repository().Upsert(twin);
    EXPECT_EQ(Repository().GetByKey<CharacterProgress>("pip")->level, 2);
    EXPECT_FALSE(Repository().GetByKey<CharacterProgress>("lumi"));

    twin.level = 3;
    // An empty key is a key like others here: it gets a row of its own and is deleted with the
    // rest.
    std::vector rows = {twin, Fish("", 9)};
    Repository().UpsertAll(rows);
    EXPECT_THAT(Repository().GetAll<CharacterProgress>(),
                ElementsAre(Field(&CharacterProgress::level, 3), Field(&CharacterProgress::level, 9)));
    Repository().DeleteRange(rows);
    EXPECT_EQ(PlayerStats::GetCharacterCount(), 0);
}

TEST_F(SavesTest, TotalsLeaveOutTheEndlessLevelsWhereTheyHaveNoPart) {
    StoreLevel("Lost Love", false, 3, 40.5f);
    StoreLevel("Pymbor", false, 3, 20);
    StoreLevel("Lost Love", true, 2, 70);
    // With three stars to win per level, these rows would lift the normal total from 6 to 15 if
    // they were counted, and their 500s would swamp the time of 40.5 + 20.
    for (const char* endless : {"Brawl", "Deep", "Kelvarra"}) StoreLevel(endless, false, 0, 500);

    EXPECT_EQ(PlayerStats::GetTotalStars(), 8);
    EXPECT_EQ(PlayerStats::GetTotalStars(false), 6);
    EXPECT_EQ(PlayerStats::GetAvailableStars(false), 6);
    EXPECT_EQ(PlayerStats::GetAvailableStars(true), 3);
    EXPECT_EQ(PlayerStats::GetLevelsCompleted(), 3);
    EXPECT_FLOAT_EQ(PlayerStats::GetTotalTime(false), 60.5f);
}

TEST_F(SavesTest, BothFilesComeBackFromTheLastGoodStart) {
    StoreLevel("Lost Love", false, 3, 40);
    GameSettings::DayProgress = 4;
    // This second start finds both files intact with the new values in them, which makes it the
    // good start that the third one falls back on.
    Start();
    LocalRepository::Load();
    // The game must let go of its files before they are damaged, or it could still write to them.
    Stop();
    WriteFile(saves.Path() / "brackwend.sqlite", std::string(8192, '?'));
    std::filesystem::resize_file(saves.Path() / "preferences.sqlite", 1024);

    Start();
    EXPECT_EQ(PlayerStats::GetTotalStars(), 3);
    EXPECT_EQ(GameSettings::DayProgress, 4);
    // One notice for each damaged file.
    EXPECT_THAT(Device::Get().saveFolder.TakeNotices(), SizeIs(2));
}

TEST_F(SavesTest, AWriteThatTheDiskRefusesIsToldAndLeavesTheRowsAsTheyWere) {
    auto pip = Fish("pip", 1);
    Repository().Insert(pip);
    {
        const FullDisk full;
        pip.level = 5;
        auto lumi = Fish("lumi", 2);
        std::vector<CharacterProgress> both = {pip, lumi};
        // The game goes on: a screen that stores its result still shows it.
        EXPECT_NO_THROW(Repository().Update(pip));
        EXPECT_NO_THROW(Repository().Insert(lumi));
        EXPECT_NO_THROW(Repository().UpsertAll(both));
        // A refused insert hands out no id, so the row still reads as unsaved.
        EXPECT_EQ(lumi.id, 0);
        // One that stores several things together stores none of them, and says so.
        EXPECT_FALSE(Repository().Transaction([&] {
            Repository().Update(pip);
            Repository().Insert(lumi);
        }));
    }
    // Four refused operations lead to a single notice, as ElementsAre accepts exactly one element.
    EXPECT_THAT(Device::Get().saveFolder.TakeNotices(), ElementsAre(testing::HasSubstr("could not be saved")));
    EXPECT_THAT(Repository().GetAll<CharacterProgress>(), ElementsAre(Field(&CharacterProgress::level, 1)));
    // Once the disk has room again, the same object can be written without being fetched anew.
    pip.level = 6;
    Repository().Update(pip);
    EXPECT_EQ(Repository().GetByKey<CharacterProgress>("pip")->level, 6);
}

TEST(LocalModelTest, TheBaseKeyIsTheId) {
    LocalModel model;
    model.SetKey("12");
    // The text starts with a digit, so a lenient parser would take it as 3. The whole text has to
    // be a number, and a refused key leaves the old one in place.
    EXPECT_THAT([&] { model.SetKey("3x"); },
                testing::ThrowsMessage<std::invalid_argument>(testing::StrEq("Invalid key value: 3x")));
    EXPECT_EQ(model.GetKey(), "12");
}

}  // namespace
}  // namespace kelvarra
