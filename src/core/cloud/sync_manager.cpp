/*
 * Copies progress between the local stores and the cloud store, and passes sign-in and leaderboard
 * requests to the game services. Saving writes settings, balances and whole tables to the cloud
 * store and then synchronizes it. Loading goes the other way in two stages, reading everything
 * first and only then replacing local data. A completed level or a claimed character starts an
 * upload, while a changed balance is written by itself at once. Synchronizing alone never alters
 * local progress: the cloud handlers here mostly log, and only `LoadProgress` applies what the
 * cloud holds.
 */
#include "core/cloud/sync_manager.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/flow/game_manager.h"
#include "core/saves/local_repository.h"
#include "core/settings/game_settings.h"
#include "core/wallet/currency_manager.h"
#include "engine/data/enum_names.h"
#include "engine/data/schema.h"
#include "engine/log.h"
#include "engine/time.h"
#include "levels/level_manager.h"
#include "meta/characters/character_manager.h"
#include "platform/device.h"
#include "platform/storage/files.h"
#include "platform/storage/record_json.h"

namespace kelvarra {

KV_REGISTER(SyncManager, Component);

namespace {

constexpr const char* kSettingsKey = "settingsData";

// Looked up again at each call, so the engine must have been given its `Device` before this
// service wakes.
CloudStore& Cloud() {
    return *Device::Get().cloudStore;
}
GameServices& Services() {
    return *Device::Get().gameServices;
}

// Both paths that write balances, `SaveCurrency` and `SaveProgress`, ask this, so they agree on
// leaving `Star` out of the upload.
bool IsHeld(CurrencyType type) {
    return type != CurrencyType::Star;
}

// Ids are not compared, because each install numbers its own rows. The key is what two installs
// have in common.
template <class M>
bool SameRow(const M& local, const M& cloud) {
    return local.GetKey() == cloud.GetKey();
}

// A level may have one row for normal play and one for hard mode under the same `levelKey`.
// Matching on the key alone would let the hard-mode result overwrite the normal one.
template <>
bool SameRow(const LevelProgress& local, const LevelProgress& cloud) {
    return local.levelKey == cloud.levelKey && local.hardmode == cloud.hardmode;
}

/// Each field of `SettingsData` with its name and the setting that it mirrors, in the order in which they are written.
template <class Visit>
void ForEachSetting(const Visit& visit) {
    using S = GameSettings;
    using D = SettingsData;
    // This list drives the column names, `Current` and `Apply` together, so a new field needs its
    // member in `SettingsData` and one line here. A field left out would be neither uploaded nor
    // restored. The quoted name is the one used in the cloud's text, so changing it cuts the field
    // off from progress already saved.
    visit("lastPlayedLevel", &D::lastPlayedLevel, S::LastPlayedLevel);
    visit("lastCompletedLevel", &D::lastCompletedLevel, S::LastCompletedLevel);
    visit("lastDailyRewardTime", &D::lastDailyRewardTime, S::LastDailyRewardTime);
    visit("lastPlayedLevelHM", &D::lastPlayedLevelHM, S::LastPlayedLevelHM);
    visit("lastCompletedLevelHM", &D::lastCompletedLevelHM, S::LastCompletedLevelHM);
    visit("hasRated", &D::hasRated, S::HasRated);
    visit("shownTutorial", &D::shownTutorial, S::ShownTutorial);
    visit("shownClamTutorial", &D::shownClamTutorial, S::ShownClamTutorial);
    visit("progressLevel", &D::progressLevel, S::ProgressLevel);
    visit("deepProgressLevel", &D::deepProgressLevel, S::DeepProgressLevel);
    visit("shellRecord", &D::shellRecord, S::ShellRecord);
    visit("deepShellRecord", &D::deepShellRecord, S::DeepShellRecord);
    visit("kelvarraUnlocked", &D::kelvarraUnlocked, S::KelvarraUnlocked);
    visit("deepUnlocked", &D::deepUnlocked, S::DeepUnlocked);
    visit("deepRewardProgress", &D::deepRewardProgress, S::DeepRewardProgress);
    visit("kelvarraRewardProgress", &D::kelvarraRewardProgress, S::KelvarraRewardProgress);
}

/// One table's rows as the cloud holds them, read before anything is changed.
template <class M>
struct CloudRows {
    const char* key;
    const char* label;
    std::vector<M> rows;

    // A key with no text gives no rows, so `Merge` then changes nothing in that table. Text that
    // cannot be parsed has to fail here, before any table has been touched.
    void Read() {
        const std::string text = Cloud().GetText(key);
        Log::Info("{}{}", label, text);
        rows = text.empty() ? std::vector<M>() : RecordJson::ReadArray<M>(text);
    }

    /// A cloud row takes the place of the local row that it matches, which keeps its id; any other is added.
    void Merge(LocalRepository& repository) {
        std::vector<M> local = repository.GetAll<M>();
        // Taken by value, because the id is changed below while `rows` stays as it was read.
        for (M cloudRow : rows) {
            const auto found =
                std::ranges::find_if(local, [&](const M& localRow) { return SameRow(localRow, cloudRow); });
            if (found != local.end()) {
                // If the cloud row has id 3 and the matching local row id 7, the row is stored
                // with the cloud's values under id 7. Keeping 3 could overwrite an unrelated local
                // row.
                cloudRow.id = found->id;
                repository.Update(cloudRow);
                *found = cloudRow;
            } else {
                // The cloud's id came from the install that uploaded the row and may already be in
                // use here, so it is cleared before the insert.
                cloudRow.id = 0;
                repository.Insert(cloudRow);
                // The list follows the repository, so a second cloud row with the same key finds
                // this one and is not inserted again.
                local.push_back(cloudRow);
            }
        }
    }

    // The table goes up as one text under one key, taken straight from the repository; `rows`
    // plays no part in it.
    void Write(LocalRepository& repository) const {
        Cloud().SetText(key, RecordJson::WriteArray(repository.GetAll<M>()));
    }
};

/// Every mirrored table, in the order in which they are written and read.
struct CloudProgress {
    CloudRows<CharacterProgress> characters{"characters", "Get characters: "};
    CloudRows<LevelProgress> levels{"levels", "Get levels: "};
    CloudRows<FriendProgress> friends{"friends", "Get friends: "};
    CloudRows<ChallengeProgress> challenges{"challenges", "Get challenges: "};
    CloudRows<AchievementProgress> achievements{"achievements", "Get achievements: "};

    // Each table is a different type, so they cannot share an array. The action must be generic,
    // and the compiler makes one copy of it for each type.
    void ForEach(const auto& action) {
        action(characters);
        action(levels);
        action(friends);
        action(challenges);
        action(achievements);
    }
};

}  // namespace

void SettingsData::Describe(RecordType<SettingsData>& type) {
    type.Name("SettingsData");
    ForEachSetting([&](const char* name, auto field, const auto&) { type.Column(name, field); });
}

// The member pointer picks the field and the setting supplies its value, so neither this nor
// `Apply` names a field itself.
SettingsData SettingsData::Current() {
    SettingsData data;
    ForEachSetting([&](const char*, auto field, const auto& setting) { data.*field = setting.Get(); });
    return data;
}

void SettingsData::Apply() const {
    ForEachSetting([this](const char*, auto field, const auto& setting) { setting.Set(this->*field); });
}

void SyncManager::Describe(Schema<SyncManager>& type) {
    type.Operation("Login", &SyncManager::Login);
    type.Operation("LogOut", &SyncManager::LogOut);
    type.Operation("ShowLeaderboard", &SyncManager::ShowLeaderboard);
    type.Operation("ShowAllLeaderboards", &SyncManager::ShowAllLeaderboards);
}

// The handlers are in place before `OnStart` asks for the first synchronization, so its callbacks
// find them.
void SyncManager::OnServiceWake() {
    _loaded = true;
    Cloud().onUserChanged.Subscribe(this, &SyncManager::OnUserChanged);
    Cloud().onDataChanged.Subscribe(this, &SyncManager::OnDataChanged);
    Cloud().onSynchronized.Subscribe(this, &SyncManager::OnSynchronized);
    Services().onSignInChanged.Subscribe(this, &SyncManager::OnSignInChanged);
    CurrencyManager::OnCurrencyChanged.Subscribe(this, &SyncManager::SaveCurrency);
    GameManager::OnStateChanged.Subscribe(this, &SyncManager::OnStateChanged);
    LevelManager::OnLevelCompleted.Subscribe(this, &SyncManager::OnLevelStored);
    CharacterManager::OnCharacterClaimed.Subscribe(this, &SyncManager::OnCharacterClaimed);
}

void SyncManager::OnStart() {
    if (Cloud().IsAvailable()) {
        Log::Info("User is available, synchronizing...");
        Cloud().Synchronize();
    } else {
        Log::Info("User is not logged in, showing login UI...");
    }
    // Signing in is the player's choice: the sign-in button asks for it.
    if (Services().IsSignedIn()) Log::Info("User is authenticated, proceeding with game services...");
}

bool SyncManager::IsAvailable() {
    return Cloud().IsAvailable() && Services().IsSignedIn();
}

// The old and new values are ignored: the balance is read from `CurrencyManager`, the same source
// that `SaveProgress` uses.
void SyncManager::SaveCurrency(int, int, CurrencyType type) {
    if (!IsHeld(type)) return;
    Cloud().SetInt(EnumName(type), CurrencyManager::GetCurrency(type));
}

void SyncManager::OnStateChanged(GameState state) {
    // The level's result is stored only once its tally has run, so the upload waits for it.
    if (state == GameState::LevelCompleted) uploadDue_ = true;
}

void SyncManager::OnLevelStored() {
    // The flag is taken and cleared in one step, so one completed level gives at most one upload,
    // and a level stored without that state before it gives none. It is cleared even when the
    // cloud is unavailable; the next full save carries the result, since it uploads whole tables.
    if (!std::exchange(uploadDue_, false)) return;
    UploadIfAvailable();
}

void SyncManager::OnCharacterClaimed(Character&) {
    UploadIfAvailable();
}

// The result is dropped here, so a failed automatic upload shows only in the log, which
// `SaveProgress` writes.
void SyncManager::UploadIfAvailable() {
    if (IsAvailable()) SaveProgress();
}

SyncManager::SyncResult SyncManager::SaveProgress() {
    try {
        LocalRepository& repository = LocalRepository::Instance();
        Cloud().SetText(kSettingsKey, RecordJson::Write(SettingsData::Current()));
        // Every balance, so that one that never changed on this install does not read back as nothing.
        for (int index = 0; index < kCurrencyCount; ++index) {
            // The cast needs the currency values to run from 0 to `kCurrencyCount` - 1 without
            // gaps.
            const auto type = static_cast<CurrencyType>(index);
            if (IsHeld(type)) Cloud().SetInt(EnumName(type), CurrencyManager::GetCurrency(type));
        }
        // Only the keys and the table list are used here; the `rows` stay empty.
        CloudProgress progress;
        progress.ForEach([&](const auto& table) { table.Write(repository); });
        // Comes last, so that one synchronization covers everything written above.
        const ServiceResult synchronized = Cloud().Synchronize();
        // A failure that is returned becomes an exception, so it takes the same path as one thrown
        // by the repository: logged, then handed to the caller as the message.
        if (!synchronized.success) throw StorageError(synchronized.error);
        return {};
    } catch (const std::exception& error) {
        Log::Error("Error saving progress: {}", error.what());
        return {false, error.what()};
    }
}

// Works in a fixed order: read and parse everything, store the tables in one transaction, then
// apply settings and balances. A failure before the transaction ends skips all the later steps.
SyncManager::SyncResult SyncManager::LoadProgress() {
    SyncResult result;
    try {
        const std::string settingsText = Cloud().GetText(kSettingsKey);
        // The settings text tells whether a full save was ever made. Balances cannot, because
        // `SaveCurrency` may have written one with no save around it.
        if (settingsText.empty()) throw StorageError("There is no saved progress in the cloud yet.");
        const auto settings = RecordJson::Read<SettingsData>(settingsText);
        std::array<int, kCurrencyCount> balances{};
        for (int index = 0; index < kCurrencyCount; ++index)
            balances[index] = Cloud().GetInt(EnumName(static_cast<CurrencyType>(index)));
        CloudProgress progress;
        // Parsing happens here, outside the transaction, so a damaged fifth table is found before
        // the first one is merged.
        progress.ForEach([](auto& table) { table.Read(); });

        // Everything has been read: now it may replace what is here.
        LocalRepository& repository = LocalRepository::Instance();
        // One transaction spans all five tables, so characters cannot come from the cloud while
        // levels stay local.
        if (!repository.Transaction([&] { progress.ForEach([&](auto& table) { table.Merge(repository); }); })) {
            throw StorageError("The progress from the cloud could not be stored. Your last save is safe.");
        }
        // Settings and balances lie outside the transaction and would not be undone with it, so
        // they wait until it has succeeded.
        settings.Apply();
        for (int index = 0; index < kCurrencyCount; ++index)
            CurrencyManager::SetCurrency(balances[index], static_cast<CurrencyType>(index));
    } catch (const std::exception& error) {
        Log::Error("Error loading progress: {}", error.what());
        result = {false, error.what()};
    }
    // Placed after the catch, so a failed load gets here too. The event carries no result; only
    // the caller learns whether the load worked.
    OnLoadComplete.Raise();
    return result;
}

std::string SyncManager::GetLeaderboardId(LeaderboardType type) {
    switch (type) {
        case LeaderboardType::Deep: return "deep_leaderboard";
        case LeaderboardType::Kelvarra: return "kelvarra_leaderboard";
        case LeaderboardType::Adventure: return "adventure_leaderboard";
        case LeaderboardType::HMAdventure: return "hm_adventure_leaderboard";
    }
    // Reached only by a value that is none of the four enumerators, such as one made by a cast.
    return "";
}

// The time is cut to whole seconds, so 12.9 seconds is sent as 12. The outcome is only logged: the
// caller is not told of a failure, and the score is not kept for another try.
void SyncManager::AddScoreToLeaderboard(LeaderboardType type, std::int64_t score, const std::string& tag) {
    const ServiceResult result = Services().ReportScore(
        GetLeaderboardId(type),
        {.score = score, .tag = tag, .time = std::chrono::floor<std::chrono::seconds>(Time::Calendar())});
    if (result.success) {
        Log::Info("Request to submit score finished successfully.");
    } else {
        Log::Warning("Request to submit score failed with error: {}", result.error);
    }
}

void SyncManager::ShowLeaderboard(LeaderboardType type) {
    // True limits the board to this week's scores; `ShowAllLeaderboards` passes false.
    OnLeaderboardsShown.Raise({GetLeaderboardId(type)}, true);
}

void SyncManager::ShowAllLeaderboards() {
    using enum LeaderboardType;
    std::vector<std::string> ids;
    // This order is the one listeners receive, and it differs from the order of the enum.
    for (const LeaderboardType type : {Adventure, HMAdventure, Kelvarra, Deep}) ids.push_back(GetLeaderboardId(type));
    OnLeaderboardsShown.Raise(ids, false);
}

// Does not wait for the player. What comes of the request is handled in `OnSignInChanged`, which
// was subscribed at wake.
void SyncManager::Login() {
    if (Services().IsSignedIn()) return Log::Info("User is already authenticated.");
    Services().SignIn();
}

void SyncManager::LogOut() {
    if (!Services().IsSignedIn()) return Log::Info("User is already logged out.");
    Services().SignOut();
}

void SyncManager::OnSignInChanged(const ServiceResult& result) {
    if (!result.success) return Log::Warning("Failed login with error : {}", result.error);
    Log::Info("Received auth status change event");
    Log::Info("Auth status: {}", Services().IsSignedIn() ? "signed in" : "signed out");
    if (Services().IsSignedIn()) Log::Info("User authenticated successfully.");
}

void SyncManager::OnUserChanged(const std::string& id, const std::string& status) {
    Log::Info("Received user change callback.");
    Log::Info("User id: {}", id);
    Log::Info("User status: {}", status);
    // Brings the cloud store up to date for the new user. Local progress stays as it is until
    // `LoadProgress` is called.
    Cloud().Synchronize();
}

void SyncManager::OnDataChanged(const std::vector<CloudStore::Change>& changes) {
    Log::Info("Received saved data change callback.");
    Log::Info("Reason: {}", "changed by another install");
    Log::Info("Total changed keys: {}", changes.size());
    Log::Info("Here are the changed keys:");
    for (std::size_t index = 0; index < changes.size(); ++index) {
        const CloudStore::Change& change = changes[index];
        // A side that has no value is printed as "default", so a key that is new in the cloud
        // shows its value first and "default" second.
        Log::Info("[{0}]: {1}  [Cloud Value] : {2} [Local Cache Value] : {3}  ", index, change.key,
                  change.cloudValue.value_or("default"), change.cachedValue.value_or("default"));
    }
}

void SyncManager::OnSynchronized(bool success) {
    Log::Info("Received synchronize finish callback.");
    Log::Info("Status: {}", success);
    Log::Info("Snapshot data: {}", Cloud().Snapshot());
}

}  // namespace kelvarra
