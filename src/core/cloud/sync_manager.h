#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/flow/game_state.h"
#include "core/services/service.h"
#include "core/wallet/currency_type.h"
#include "platform/cloud_store.h"

namespace kelvarra {

class Character;
template <class R>
class RecordType;
struct ServiceResult;

/// The settings, records and flags that go to the cloud with the player's progress.
struct SettingsData {
    std::string lastPlayedLevel;
    std::string lastCompletedLevel;
    std::string lastDailyRewardTime;
    std::string lastPlayedLevelHM;
    std::string lastCompletedLevelHM;
    int hasRated = 0;
    int shownTutorial = 0;
    int shownClamTutorial = 0;
    int progressLevel = 0;
    int deepProgressLevel = 0;
    int shellRecord = 0;
    int deepShellRecord = 0;
    int kelvarraUnlocked = 0;
    int deepUnlocked = 0;
    int deepRewardProgress = 0;
    int kelvarraRewardProgress = 0;

    /// Taken from the settings store.
    static SettingsData Current();
    /// Written back through the settings store, field by field.
    void Apply() const;

    static void Describe(RecordType<SettingsData>& type);
};

/// Mirrors the player's progress to the cloud store, signs the player in and keeps the leaderboards. Cloud values win:
/// a load replaces the local settings, balances and rows, and deletes nothing.
class SyncManager : public Service<SyncManager> {
public:
    struct SyncResult {
        bool success = true;
        std::string errorMessage;
    };

    enum class LeaderboardType { Deep, Kelvarra, Adventure, HMAdventure };

    /// After every load, whether it succeeded or not.
    static inline Event<> OnLoadComplete;
    /// The leaderboards to draw, and whether only this week's scores count.
    static inline Event<const std::vector<std::string>&, bool> OnLeaderboardsShown;

    /// Set when this component became the one service.
    bool _loaded = false;

    /// The cloud store can be reached and the player is signed in.
    static bool IsAvailable();

    /// Uploads the settings, every held balance and the stored rows but the daily quests, then synchronizes.
    SyncResult SaveProgress();
    /// Reads and checks everything the cloud holds before it changes anything, so that damaged cloud data leaves the
    /// local progress as it was.
    SyncResult LoadProgress();

    void AddScoreToLeaderboard(LeaderboardType type, std::int64_t score, const std::string& tag);
    /// The game services draw the leaderboards; this names the one to show.
    void ShowLeaderboard(LeaderboardType type);
    void ShowAllLeaderboards();
    void Login();
    void LogOut();
    static std::string GetLeaderboardId(LeaderboardType type);

    /// Writes one balance to the cloud store, whether or not the player is signed in.
    void SaveCurrency(int oldValue, int newValue, CurrencyType type);

    static void Describe(Schema<SyncManager>& type);

private:
    void OnServiceWake() override;
    void OnStart() override;

    void OnStateChanged(GameState state);
    void OnLevelStored();
    void OnCharacterClaimed(Character& character);
    void UploadIfAvailable();

    void OnSignInChanged(const ServiceResult& result);
    void OnUserChanged(const std::string& id, const std::string& status);
    void OnDataChanged(const std::vector<CloudStore::Change>& changes);
    void OnSynchronized(bool success);

    /// A level was completed, and its result is yet to be stored.
    bool uploadDue_ = false;
};

}  // namespace kelvarra
