/*
 * Exercises a whole Device on real files: cloud values, sign-in, leaderboards and analytics, and
 * then the filter for links. Installs are folders inside one temporary folder and share one cloud
 * folder, so two names act as two devices of the same player. Building a Device again under the
 * same name acts as a restart, since only what reached the disk carries over. Values are set in
 * the local store and reach the other install through the shared cloud files, once the player has
 * signed in.
 */
#include "platform/device.h"

#include "platform/desktop/file_analytics.h"
#include "platform/recorders.h"
#include "platform/storage/files.h"
#include "support/temp_folder.h"

namespace kelvarra {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

class DeviceTest : public testing::Test {
protected:
    // The Device returned keeps no link to earlier ones of the same name. A temporary made in a
    // single statement is gone at its end, so whatever a later call still sees was written to
    // disk.
    Device Install(const char* name) { return Device({temp.Path() / name, cloud}); }

    // Signs in first, because Synchronize fails for a player who is signed out.
    void Upload(const char* install, const char* key, int value) {
        const Device device = Install(install);
        device.gameServices->SignIn();
        device.cloudStore->SetInt(key, value);
        EXPECT_TRUE(device.cloudStore->Synchronize().success);
    }

    TempFolder temp;
    // Must stay below temp, from which it is initialised. The folder itself is not created here;
    // tests rely on that to see whether the cloud was touched, or to put a plain file in its
    // place.
    std::filesystem::path cloud = temp.Path() / "cloud";
};

TEST_F(DeviceTest, ValuesWaitAcrossRestartsUntilThePlayerSignsIn) {
    Install("a").cloudStore->SetText("levels", "[]");
    EXPECT_FALSE(Install("a").cloudStore->Synchronize().success);
    EXPECT_FALSE(std::filesystem::exists(cloud));

    Install("a").gameServices->SignIn();
    EXPECT_TRUE(Install("a").gameServices->IsSignedIn());
    const Device other = Install("b");
    other.gameServices->SignIn();
    // No Synchronize is called after the sign-ins, so signing in and starting up have to carry the
    // waiting value across by themselves.
    EXPECT_EQ(other.cloudStore->GetText("levels"), "[]");
    EXPECT_EQ(other.cloudStore->GetInt("Gem"), 0);
    // A missing key reads as 0, but a key that holds text is an error, so that a wrong type is not
    // mistaken for an empty balance.
    EXPECT_THAT([&] { other.cloudStore->GetInt("levels"); },
                testing::ThrowsMessage<StorageError>(HasSubstr("value for levels should be a whole number")));
}

TEST_F(DeviceTest, ANewInstallDoesNotOverwriteWhatItCameToRestore) {
    Upload("old", "Adapt", 50000);
    const Device fresh = Install("new");
    // Set before this install has seen the cloud, so the 2010 of a new game has to give way to the
    // stored 50000.
    fresh.cloudStore->SetInt("Adapt", 2010);
    fresh.gameServices->SignIn();
    fresh.cloudStore->Synchronize();
    EXPECT_EQ(fresh.cloudStore->GetInt("Adapt"), 50000);

    Upload("old", "Adapt", 60000);
    // Now the install has synchronized once, and its change counts as a real one. The 49000 wins
    // although the cloud holds 60000, so the rule is not that the larger number is kept, which
    // would undo spending.
    fresh.cloudStore->SetInt("Adapt", 49000);
    fresh.cloudStore->Synchronize();
    EXPECT_EQ(Install("old").cloudStore->GetInt("Adapt"), 49000);
}

TEST_F(DeviceTest, ADamagedCloudFileIsSetAsideAndRebuiltFromWhatWasLastSeen) {
    Upload("a", "Gem", 7);
    // The cases are an empty file, a cut-off object, the wrong outer type, a value of the wrong
    // type and a number too large for an int. They share one notice.
    for (const char* damage : {"", "{\"Gem\": ", "[]", R"({"Gem": [1]})", R"({"Gem": 99999999999})"}) {
        SCOPED_TRACE(damage);
        WriteFile(cloud / "store.json", damage);
        Device device = Install("a");
        // Reading alone reports the damage and repairs nothing. Synchronize then sets the file
        // aside and writes a new one from the values this install last saw, here 7, which also
        // readies the next round.
        EXPECT_THROW(device.cloudStore->GetInt("Gem"), StorageError);
        EXPECT_TRUE(device.cloudStore->Synchronize().success);
        EXPECT_EQ(device.cloudStore->GetInt("Gem"), 7);
        EXPECT_THAT(device.saveFolder.TakeNotices(),
                    ElementsAre(HasSubstr("store.json could not be read: it should hold a JSON object of whole "
                                          "numbers and texts. It was set aside.")));
    }
    // Copies are numbered from the second on, so the third damage, the array, is found under -3
    // and was not overwritten by the later ones.
    EXPECT_EQ(ReadFile(cloud / "store.json.damaged-3"), "[]");
}

TEST_F(DeviceTest, ADamagedLeaderboardFileIsSetAsideAndANewOneStarted) {
    Device device = Install("a");
    device.gameServices->SignIn();
    for (const char* damage : {"{\"deep\": [{\"score\": 5, ", "\x7f\x01garbage", R"({"deep": [{"score": "5"}]})"}) {
        SCOPED_TRACE(damage);
        WriteFile(cloud / "leaderboards.json", damage);
        // Unlike the cloud store, a damaged board reads as empty instead of throwing, and the next
        // report starts a new file. Only the score 7 may then appear, with nothing left over from
        // an earlier round.
        EXPECT_TRUE(device.gameServices->TopScores("deep").empty());
        EXPECT_TRUE(device.gameServices->ReportScore("deep", {7, "Pip"}).success);
        EXPECT_THAT(device.gameServices->TopScores("deep"), ElementsAre(Field(&LeaderboardScore::score, 7)));
        EXPECT_THAT(device.saveFolder.TakeNotices(),
                    ElementsAre(HasSubstr("leaderboards.json could not be read: it should hold a JSON object of "
                                          "lists of scores. It was set aside.")));
    }
    EXPECT_EQ(ReadFile(cloud / "leaderboards.json.damaged-3"), R"({"deep": [{"score": "5"}]})");
}

TEST_F(DeviceTest, WithoutACloudFolderTheCloudIsKeptInTheSaveFolder) {
    const DeviceOptions options{.saveDir = temp.Path() / "a"};
    const Device device(options);
    device.gameServices->SignIn();
    device.cloudStore->SetInt("Gem", 3);
    ASSERT_TRUE(device.cloudStore->Synchronize().success);
    EXPECT_EQ(options.CloudFolderPath(), temp.Path() / "a/cloud");
    EXPECT_TRUE(std::filesystem::exists(options.CloudFolderPath() / "store.json"));
}

TEST_F(DeviceTest, ACloudFolderThatCannotBeWrittenLeavesThePlayerSignedOut) {
    // A plain file sits where the folder should be, so the folder cannot be made. SignIn must take
    // this quietly, without an exception.
    WriteFile(cloud, "a file");
    const Device device = Install("a");
    device.gameServices->SignIn();
    EXPECT_FALSE(device.gameServices->IsSignedIn());
}

TEST_F(DeviceTest, LeaderboardsGiveTheBestScoresOfAPeriod) {
    const Device device = Install("a");
    GameServices& services = *device.gameServices;
    const std::chrono::sys_seconds start(1000h);
    EXPECT_FALSE(services.ReportScore("deep", {1}).success);

    services.SignIn();
    // Scores run from 100 to 114. The ten best are then 114 down to 105, which leaves out both
    // Lumi's 5 and the 999 on the other board.
    for (int i = 0; i < 15; ++i) services.ReportScore("deep", {100 + i, "Pip", start});
    services.ReportScore("deep", {5, "Lumi", start + 200h});
    services.ReportScore("other", {999, "Pip", start});

    const auto best = services.TopScores("deep");
    ASSERT_EQ(best.size(), 10u);
    EXPECT_EQ(best.front(), (LeaderboardScore{114, "Pip", start}));
    EXPECT_EQ(best.back().score, 105);
    // The start time leaves out the fifteen scores reported an hour earlier, so a low but recent
    // score comes first.
    EXPECT_THAT(services.TopScores("deep", start + 1h), ElementsAre(Field(&LeaderboardScore::tag, "Lumi")));
}

TEST_F(DeviceTest, AnalyticsAreOneObjectALineInAFileOfBoundedSize) {
    const Device device = Install("a");
    const auto file = device.saveFolder.File("analytics.jsonl");
    device.analytics->Start([](std::string_view problem) { EXPECT_EQ(problem, ""); });
    device.analytics->LogEvent("bite", std::vector<AnalyticsParameter>{{"who", "a\nb"}, {"count", 2}, {"size", 1.5f}});
    device.analytics->SetUserProperty("stars", "3");
    // The line break inside the value is written as a backslash and an n, which keeps one object
    // on one line. Numbers stay numbers and are not turned into text.
    EXPECT_EQ(ReadFile(file), R"({"event":"bite","parameters":{"who":"a\nb","count":2,"size":1.5}}
{"property":"stars","value":"3"}
)");

    // More than 1.5 million characters are logged, so the file would outgrow its limit if old
    // content were not dropped.
    for (int i = 0; i < 1500; ++i) device.analytics->SetUserProperty("long", std::string(1000, 'x'));
    EXPECT_LE(std::filesystem::file_size(file), FileAnalytics::kLargestFile);
}

TEST_F(DeviceTest, ALineThatAKilledGameLeftUnfinishedDoesNotSpoilTheNext) {
    WriteFile(temp.Path() / "a/analytics.jsonl", "{\"event\":\"bite\"}\n{\"event\":\"sw");
    const Device device = Install("a");
    device.analytics->Start([](std::string_view) {});
    device.analytics->SetUserProperty("stars", "3");
    // The unfinished line is closed with a line break before the new object is added. Only the
    // fragment is lost to a reader that goes line by line.
    EXPECT_EQ(ReadFile(device.saveFolder.File("analytics.jsonl")),
              "{\"event\":\"bite\"}\n{\"event\":\"sw\n{\"property\":\"stars\",\"value\":\"3\"}\n");
}

TEST(LinksTest, OnlyWebAddressesAreOpened) {
    RecordedLinks links;
    // An address passes only with http or https in either case, a host after the slashes, and no
    // space or line break anywhere. Those that pass are opened unchanged.
    for (const char* address :
         {"", "file:///etc/passwd", "javascript:alert(1)", "--help", "https://", "http:///x", " https://a.example",
          "https://a.example/a b", "https://a.example\nfile:///", "HTTP://a.example", "https://a.example/?q=1#top"}) {
        links.Open(address);
    }
    EXPECT_THAT(links.opened, ElementsAre("HTTP://a.example", "https://a.example/?q=1#top"));
}

}  // namespace
}  // namespace kelvarra
