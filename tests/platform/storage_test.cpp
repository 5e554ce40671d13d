/*
 * Puts the SQLite-backed saves through damage, full disks and sudden death, and checks the JSON
 * form of records. Pet is a small record with one field for each kind of value, and Kennel opens a
 * database holding a table of them. Opening is where most of the work happens: the file is
 * checked, replaced by the last good copy if it is unreadable, and given any columns it lacks.
 * Many tests therefore build a Kennel several times on one folder, each time as a new start, and
 * then look at the rows and at the notices meant for the player.
 */
#include <csignal>
#include <fstream>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/desktop/sqlite_preferences.h"
#include "platform/storage/files.h"
#include "platform/storage/record_json.h"
#include "platform/storage/save_folder.h"
#include "platform/storage/table.h"
#include "support/full_disk.h"
#include "support/temp_folder.h"

namespace kelvarra {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Pet {
    int id = 0;
    std::string name;
    int age = 0;
    bool tame = false;
    float weight = 0;

    // Compares the float exactly too, so a weight of 0.1f has to come back from the database and
    // from JSON without any rounding loss.
    bool operator==(const Pet&) const = default;

    // Both the table and the JSON form are built from this description, so the names given here
    // are the column names and the JSON keys. A field left out would be stored in neither.
    static void Describe(RecordType<Pet>& type) {
        type.Name("Pet");
        type.Column("id", &Pet::id);
        type.Column("name", &Pet::name).Unique();
        type.Column("age", &Pet::age);
        type.Column("tame", &Pet::tame);
        type.Column("weight", &Pet::weight);
    }
};

// The callback runs when the database is opened and creates or extends the table. A Kennel made as
// a temporary closes its database at the end of the statement.
struct Kennel {
    explicit Kennel(SaveFolder& folder, const fs::path& packaged = {})
        : database(folder, "pets.sqlite", [](Database& opened) { Table<Pet>(opened).Create(); }, packaged) {}

    // Takes a copy because Insert writes the new id into the record; the caller gets the pet back
    // as it was stored.
    Pet Add(Pet pet) {
        pets.Insert(pet);
        return pet;
    }

    // Declared before pets, which is built on it and must be destroyed first.
    Database database;
    Table<Pet> pets{database};
};

class StorageTest : public testing::Test {
protected:
    TempFolder temp;
    SaveFolder folder{temp.Path()};
    fs::path file = folder.File("pets.sqlite");
};

TEST_F(StorageTest, RecordsComeBackAsStoredWhateverTheirText) {
    Pet bobby = Kennel(folder).Add({.name = "Bobby'); drop table Pet; --", .age = 3, .tame = true, .weight = 0.1f});
    Kennel kennel(folder);
    // Insert gives out its own id, so offering Bobby's must not replace his row.
    const Pet rex = kennel.Add({.id = bobby.id, .name = "Rex", .age = 9});
    EXPECT_THAT(kennel.pets.Select(), ElementsAre(bobby, rex));

    bobby.age = 4;
    kennel.pets.Update(bobby);
    // An update of an id that is not stored adds no row.
    kennel.pets.Update({.id = 77, .name = "Nobody"});
    EXPECT_THAT(kennel.pets.Select(Where(&Pet::name) == bobby.name), ElementsAre(bobby));
    // Both pets are now older than 3, Bobby at 4 and Rex at 9, so it is the negated second
    // condition that leaves Bobby out.
    EXPECT_THAT(kennel.pets.Select(Where(&Pet::age) > 3 && !(Where(&Pet::tame) == true)), ElementsAre(rex));
    EXPECT_THAT(kennel.pets.Select(Where(&Pet::weight) == 0.1f || Where(&Pet::age) >= 10), ElementsAre(bobby));

    // An empty list deletes nothing, as opposed to a missing condition that would empty the table.
    kennel.pets.Delete({});
    kennel.pets.Delete(std::vector{bobby});
    EXPECT_THAT(kennel.pets.Select(), ElementsAre(rex));
    EXPECT_THAT(folder.TakeNotices(), IsEmpty());
}

TEST_F(StorageTest, ABatchThatBreaksAUniqueIndexStoresNothing) {
    Kennel kennel(folder);
    std::vector<Pet> twins = {{.name = "Rex"}, {.name = "Rex"}};
    kennel.database.Transaction([&] {
        kennel.Add({.name = "Tom"});
        // The error is caught inside the outer transaction, so only the batch is undone and Tom
        // stays. The first twin could have been stored alone, but goes with the second.
        EXPECT_THROW(kennel.pets.InsertAll(twins), StorageError);
    });
    // The records in memory must not keep an id for a row that was undone.
    EXPECT_EQ(twins[0].id, 0);
    EXPECT_THAT(kennel.pets.Select(), ElementsAre(Pet{.id = 1, .name = "Tom"}));
}

TEST_F(StorageTest, AnOlderTableKeepsItsRowsAndGainsTheNewColumns) {
    Database(folder, "pets.sqlite", [](Database& old) {
        old.Run("create table Pet (id integer primary key, name text)");
        old.Run("insert into Pet values (5, 'Rex')");
    });
    // Filtering on a column that the old table did not have shows that it was filled with a value:
    // a null would not equal false in SQL, and the row would be missing.
    EXPECT_THAT(Kennel(folder).pets.Select(Where(&Pet::tame) == false), ElementsAre(Pet{.id = 5, .name = "Rex"}));
}

TEST_F(StorageTest, ThePackagedDatabaseIsCopiedOnlyOnce) {
    const Pet shipped = Kennel(folder).Add({.name = "Shipped"});
    SaveFolder other(temp.Path() / "other");
    const Pet own = Kennel(other, file).Add({.name = "Own"});
    // The packaged file is offered again at the second start. Copying it once more would lose the
    // pet added since.
    EXPECT_THAT(Kennel(other, file).pets.Select(), ElementsAre(shipped, own));
}

TEST_F(StorageTest, AnUnreadableFileIsSetAsideAndTheLastGoodCopyTakesItsPlace) {
    // Opens the save properly and spoils it through SQL, which leaves a sound SQLite file with
    // contents the game cannot use.
    const auto alter = [this](const char* sql) { Kennel(folder).database.Run(sql); };
    const std::tuple<const char*, std::function<void()>, const char*> damages[] = {
        {"garbage", [&] { WriteFile(file, std::string(4096, 'x')); }, "it is not a database"},
        {"emptied", [&] { fs::resize_file(file, 0); }, "it is cut short"},
        {"a page short", [&] { fs::resize_file(file, fs::file_size(file) - 1024); }, "it is damaged inside"},
        {"a byte short", [&] { fs::resize_file(file, fs::file_size(file) - 1); }, "it is cut short"},
        {"wrong type", [&] { alter("update Pet set age = 'old'"); }, "Pet.age holds text where a number belongs"},
        {"wrong table", [&] { alter("alter table Pet rename id to number"); }, "its tables are not the game's"},
        {"gone", [&] { fs::remove(file); }, "it is missing"},
    };
    const Pet rex = Kennel(folder).Add({.name = "Rex"});
    // This second start makes the last good copy that contains Rex. The braces matter: with
    // parentheses the line would declare a variable named folder instead of opening a Kennel.
    Kennel{folder};

    std::map<fs::path, std::string> setAside;
    for (const auto& [name, damage, problem] : damages) {
        SCOPED_TRACE(name);
        damage();
        // The first copy has no number and the second gets -2, so the number is one more than the
        // copies already there.
        const std::string suffix = setAside.empty() ? ".damaged" : fmt::format(".damaged-{}", setAside.size() + 1);
        // The round that removes the file has nothing to set aside, and expects only the notice.
        if (fs::exists(file)) setAside[WithSuffix(file, suffix)] = ReadFile(file);
        // Opening also puts the good copy back in place, so the next damage starts from a sound
        // file.
        EXPECT_THAT(Kennel(folder).pets.Select(), ElementsAre(rex));
        EXPECT_THAT(folder.TakeNotices(), ElementsAre(AllOf(HasSubstr("(pets.sqlite) could not be read: "),
                                                            HasSubstr(problem), HasSubstr("from your last start"))));
    }
    // Checked after the last round, so that a later copy overwriting an earlier one is noticed.
    for (const auto& [path, content] : setAside) EXPECT_TRUE(fs::exists(path) && ReadFile(path) == content) << path;
}

TEST_F(StorageTest, WithoutAGoodCopyANewFileIsStartedAndThePlayerIsTold) {
    WriteFile(file, "garbage");
    WriteFile(WithSuffix(file, ".last-good"), "also garbage");
    EXPECT_THAT(Kennel(folder).pets.Select(), IsEmpty());
    EXPECT_THAT(folder.TakeNotices(), ElementsAre(HasSubstr("a new one")));
    EXPECT_EQ(ReadFile(WithSuffix(file, ".damaged")), "garbage");
}

TEST_F(StorageTest, AFolderThatCannotBeWrittenIsOneClearError) {
    WriteFile(temp.Path() / "file", "");
    EXPECT_THAT([&] { SaveFolder(temp.Path() / "file" / "saves"); },
                testing::ThrowsMessage<StorageError>(HasSubstr("Cannot write to the save folder")));
}

TEST_F(StorageTest, AFullDiskIsReportedAndLeavesTheOldSaveWhole) {
    SqlitePreferences preferences(folder);
    Kennel kennel(folder);
    const Pet rex = kennel.Add({.name = "Rex"});
    preferences.SetInt("GEMS", 1);
    preferences.Save();
    ReplaceFile(folder.File("note"), "old");
    {
        const FullDisk full;
        preferences.SetInt("GEMS", 2);
        // Save does not throw when the disk is full but leaves a notice, while the table and
        // ReplaceFile throw. The checks after this block depend on the difference.
        preferences.Save();
        EXPECT_THROW(kennel.Add({.name = "Tom"}), StorageError);
        EXPECT_THROW(ReplaceFile(folder.File("note"), "new"), StorageError);
    }
    EXPECT_THAT(folder.TakeNotices(), ElementsAre(HasSubstr("could not be saved")));
    EXPECT_THAT(kennel.pets.Select(), ElementsAre(rex));
    EXPECT_EQ(ReadFile(folder.File("note")), "old");
    // A second object reads what is on disk, not the 2 that the first still holds in memory.
    EXPECT_EQ(SqlitePreferences(folder).GetInt("GEMS", 0), 1);

    // The value that could not be saved is still pending, so saving again is enough once there is
    // room.
    preferences.Save();
    EXPECT_EQ(SqlitePreferences(folder).GetInt("GEMS", 0), 2);
}

TEST_F(StorageTest, ADiskFullBeforeTheStartIsSaidSoAndTouchesNoSave) {
    const Pet rex = Kennel(folder).Add({.name = "Rex"});
    const auto contents = [this] {
        std::map<fs::path, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(temp.Path())) {
            // Empty files are passed over, since a start that fails may create a file without
            // getting any content into it.
            if (entry.is_regular_file() && entry.file_size() > 0) files[entry.path()] = ReadFile(entry.path());
        }
        return files;
    };
    // Made before the snapshot and before the disk fills up, so that only opening the files is put
    // to the test.
    SaveFolder firstStart(temp.Path() / "new");
    const auto before = contents();
    {
        const FullDisk full;
        // A full disk must not be taken for a damaged file, or a good save would be set aside.
        // Hence the separate exception, the unchanged contents and the lack of notices below.
        EXPECT_THROW(Kennel{folder}, DiskFull);
        EXPECT_THROW(Kennel{firstStart}, DiskFull);
        EXPECT_THROW(SqlitePreferences{firstStart}, DiskFull);
    }
    EXPECT_EQ(contents(), before);
    EXPECT_THAT(Kennel(folder).pets.Select(), ElementsAre(rex));
    EXPECT_THAT(folder.TakeNotices(), IsEmpty());
}

TEST_F(StorageTest, PreferencesKeepBothKindsOfValueAndNeverGuessANumber) {
    {
        SqlitePreferences preferences(folder);
        preferences.SetInt("LOW", INT_MIN);
        preferences.SetText("DIGITS", "12");
        preferences.SetText("WORDS", "12 o'clock");
        preferences.SetInt("GONE", 1);
        preferences.Save();
        // Comes after the last Save, so the removal has to reach the disk without another explicit
        // one.
        preferences.Remove("GONE");
    }
    const SqlitePreferences preferences(folder);
    EXPECT_EQ(preferences.GetInt("LOW", 0), INT_MIN);
    EXPECT_EQ(preferences.GetInt("DIGITS", 0), 12);
    EXPECT_EQ(preferences.GetText("GONE", "absent"), "absent");
    EXPECT_THAT(folder.TakeNotices(), IsEmpty());
    // The leading 12 is not picked out of the text: the default is returned and a notice names the
    // key. The text itself stays readable.
    EXPECT_EQ(preferences.GetInt("WORDS", 7), 7);
    EXPECT_EQ(preferences.GetText("WORDS", ""), "12 o'clock");
    EXPECT_THAT(folder.TakeNotices(), ElementsAre(HasSubstr("WORDS")));
}

/// Counts upwards in both files, and writes each count to `report` once it is stored.
[[noreturn]] void SaveUntilKilled(SaveFolder& folder, int report) {
    SqlitePreferences preferences(folder);
    Kennel kennel(folder);
    // Goes on from the saved count, so the numbers keep rising over the rounds and an older state
    // can be told from a newer one.
    for (int count = preferences.GetInt("A", 0) + 1;; ++count) {
        Pet pet{.id = 1, .name = "Rex", .age = count};
        kennel.pets.Replace(pet);
        preferences.SetInt("A", count);
        preferences.SetInt("B", count);
        preferences.Save();
        // Reported only after both files are saved, so a reported count is a promise that both
        // hold at least that much. On failure _exit leaves at once, without running the
        // destructors and test code that belong to the parent.
        if (write(report, &count, sizeof count) < 0) _exit(1);
    }
}

TEST_F(StorageTest, KilledAtAnyMomentNothingStoredIsLost) {
    int stored = 0;
    for (int round = 0; round < 24; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveUntilKilled(folder, ends[1]);
        // The parent has to close its copy of the writing end, or reading would never reach the
        // end of the pipe after the child is dead.
        close(ends[1]);
        // Even rounds strike during start-up, odd ones among the saves.
        if (round % 2 == 1) ASSERT_GT(read(ends[0], &stored, sizeof stored), 0);
        // The delay grows from 0 to 6.9 milliseconds over the rounds, which spreads the kills over
        // different steps of the work.
        usleep(round * 300);
        kill(child, SIGKILL);
        // Waits until the child is really gone, so that it cannot write while the files are
        // checked. The reports left in the pipe are read next, and the last one is kept in stored.
        waitpid(child, nullptr, 0);
        while (read(ends[0], &stored, sizeof stored) > 0) continue;
        close(ends[0]);

        const SqlitePreferences preferences(folder);
        // May be larger than the reported count, as the child can be killed between saving and
        // reporting. A and B come from the same Save, so they must agree in any case.
        EXPECT_GE(preferences.GetInt("A", 0), stored);
        EXPECT_EQ(preferences.GetInt("A", 0), preferences.GetInt("B", 0));
        EXPECT_EQ(Kennel(folder).pets.Select(Where(&Pet::age) < stored).size(), 0u);
        EXPECT_THAT(folder.TakeNotices(), IsEmpty());
    }
    // Opening the folder again clears away drafts that a killed child left behind.
    const SaveFolder tidied(temp.Path());
    for (const auto& entry : fs::directory_iterator(temp.Path()))
        EXPECT_THAT(entry.path().string(), Not(HasSubstr("draft")));
}

TEST(RecordJsonTest, RecordsSurviveTheTripAndBadTextIsRefused) {
    const std::vector<Pet> pets = {{1, "R\"ex", -3, true, 0.1f}, {2, "Tom"}};
    EXPECT_EQ(RecordJson::ReadArray<Pet>(RecordJson::WriteArray(pets)), pets);
    EXPECT_EQ(RecordJson::Write(pets[1]), R"({"id":2,"name":"Tom","age":0,"tame":false,"weight":0.0})");
    // A null or absent field keeps its default, an unknown key is ignored, a whole number is
    // accepted for a float, and a number beyond the range of int is held at its limit.
    EXPECT_EQ(RecordJson::Read<Pet>(R"({"name":null,"weight":2,"age":99999999999,"new":1})"),
              (Pet{.age = INT_MAX, .weight = 2}));
    // Wrong types are refused instead of converted: an age of 1.5 is not cut to 1, and an age
    // given as text is not parsed.
    for (const char* bad : {"", "[{", "{}", "[3]", R"([{"age":"3"}])", R"([{"age":1.5}])", R"([{"name":4}])"}) {
        EXPECT_THROW(RecordJson::ReadArray<Pet>(bad), StorageError) << bad;
    }
}

}  // namespace
}  // namespace kelvarra
