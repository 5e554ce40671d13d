#pragma once

#include <string>

#include "core/services/service.h"
#include "core/settings/setting.h"
#include "engine/data/resource_refs.h"

namespace kelvarra {

/// The player's settings, records and progress flags, the game's shared constants, and the scenes that the flow loads.
class GameSettings : public Service<GameSettings> {
public:
    static constexpr int MaxEnergy = 20;
    static constexpr int MaxLevel = 25;
    static constexpr int MaxHunger = 25;
    static constexpr int MaxFriendLevel = 3;
    static constexpr int QuestScore = 75;
    static constexpr float BaseExp = 85;
    static constexpr float ExpAdaptRatio = 0.00155f;
    static constexpr int GoldCostPerLevel = 80;
    static constexpr float HMPitch = 1.2f;
    static constexpr int EnergyCostAdventure = 2;
    static constexpr int EnergyCostBrawl = 3;
    static constexpr int GemStartCost = 1;
    static constexpr int EnergyPerAd = 10;
    static constexpr int ActionsUntilAd = 5;
    static constexpr const char* StartLevel = "Lost Love";
    static constexpr const char* HomeLevel = "Home";
    static constexpr const char* KelvarraLevel = "Brawl";
    static constexpr const char* DeepLevel = "Deep";

    // Each is raised by every write of its setting, whether or not the value changed.
    static inline Event<> OnHardModeChanged;
    static inline Event<int> OnMusicSettingChanged;
    static inline Event<int> OnSfxSettingChanged;
    /// A write left `RetryLeft` at 0 or below.
    static inline Event<> OnNoRetryLeft;

    SceneRef firstLevelSceneReference;
    SceneRef homeSceneReference;
    SceneRef brawlSceneReference;
    SceneRef deepSceneReference;
    TemplateRef playerGUIRef;
    /// The shop, which is created when this service starts.
    TemplateRef storePrefabRef;
    std::string playStoreUrl;
    std::string playStoreRateUrl;
    std::string discordUrl;
    std::string privacyUrl;

    /// Whether hard mode is in force, which it never is on an endless level; `hardMode` is the bare flag.
    static bool HardMode();
    static void SetHardMode(bool on) { hardMode = on; }
    static void ToggleHardMode() { SetHardMode(!HardMode()); }

    /// The volume of the music; `musicSetting` is the bare 0 or 1.
    static float MusicSetting();
    /// Stores the nearest integer, halves going to the even one.
    static void SetMusicSetting(float value);
    /// Applies `FPSSetting`.
    static void SetFps();

    static void UseRetry() { RetryLeft -= 1; }
    static void ResetRetry();

    static bool HasRetryLeft() { return RetryLeft > 0; }
    static bool HasShownConsent() { return ShownConsent; }
    static bool HasShownTutorial() { return ShownTutorial; }
    static bool HasTargetAds() { return TargetAds; }
    static bool IsDeepUnlocked() { return DeepUnlocked; }
    static bool IsKelvarraUnlocked() { return KelvarraUnlocked; }
    static bool IsFirstLoad() { return FirstLoad == 0; }
    /// Whether the preferences hold 1 under any key.
    static bool GetBooleanValue(const std::string& key) { return Setting<bool>(key); }

    static void Describe(Schema<GameSettings>& type);

private:
    static void AnnounceRetries();
    static void AnnounceSfx() { OnSfxSettingChanged.Raise(SFXSetting); }
    static void AnnounceMusic() { OnMusicSettingChanged.Raise(musicSetting); }
    static void AnnounceHardMode() { OnHardModeChanged.Raise(); }

    void OnServiceWake() override;
    void OnStart() override;

public:
    // What the player chose.
    static inline const Setting<int> SFXSetting{"SETTING_SFX", 1, AnnounceSfx};
    static inline const Setting<int> musicSetting{"SETTING_MUSIC", 1, AnnounceMusic};
    /// 1 is 60 frames a second, anything else 30.
    static inline const Setting<int> FPSSetting{"SETTING_FPS", 1, SetFps};
    /// Set for mirrored controls.
    static inline const Setting<bool> JoyStickSetting{"SETTING_JOYSTICK"};
    static inline const Setting<bool> hardMode{"HARD_MODE", false, AnnounceHardMode};
    static inline const Setting<bool> TargetAds{"TARGET_ADS"};

    // Level keys.
    static inline const Setting<std::string> LastPlayedLevel{"LAST_PLAYED", StartLevel};
    static inline const Setting<std::string> LastCompletedLevel{"LAST_COMPLETED_PLAYED", StartLevel};
    static inline const Setting<std::string> LastPlayedLevelHM{"LAST_PLAYED_HM", StartLevel};
    static inline const Setting<std::string> LastCompletedLevelHM{"LAST_COMPLETED_PLAYED_HM", StartLevel};

    // What the player has seen or done.
    static inline const Setting<int> FirstLoad{"FIRST_LOAD"};
    static inline const Setting<bool> LoadHomeScreen{"LOAD_HOME_SCREEN"};
    static inline const Setting<bool> SkipIntro{"SKIP_INTRO"};
    static inline const Setting<bool> ShownConsent{"SHOWN_CONSENT"};
    static inline const Setting<bool> ShownTutorial{"SHOWN_TUTORIAL"};
    static inline const Setting<bool> ShownClamTutorial{"SHOWN_CLAM_TUTORIAL"};
    static inline const Setting<bool> ShowFriendTutorial{"SHOW_FRIEND_TUTORIAL"};
    static inline const Setting<bool> HasRated{"HAS_RATED"};
    static inline const Setting<bool> HasSignedIn{"HAS_SIGNED_IN"};
    static inline const Setting<int> ShareCount{"SHARE_COUNT"};

    // The endless modes: their locks, best levels, most shells, and the next rows of their reward tracks.
    static inline const Setting<bool> KelvarraUnlocked{"KELVARRA_UNLOCKED"};
    static inline const Setting<bool> DeepUnlocked{"DEEP_UNLOCKED"};
    static inline const Setting<int> ProgressLevel{"PROGRESS_LEVEL"};
    static inline const Setting<int> DeepProgressLevel{"DEEP_PROGRESS_LEVEL"};
    static inline const Setting<int> ShellRecord{"SHELL_RECORD"};
    static inline const Setting<int> DeepShellRecord{"DEEP_SHELL_RECORD"};
    static inline const Setting<int> KelvarraRewardProgress{"KELVARRA_REWARD_PROGRESS", 1};
    static inline const Setting<int> DeepRewardProgress{"DEEP_REWARD_PROGRESS", 1};

    // Allowances.
    static inline const Setting<int> RetryLeft{"RETRY_LEFT", 15, AnnounceRetries};
    static inline const Setting<int> DordorsGrace{"DORDORS_GRACE", 10};
    static inline const Setting<int> AdGoldCount{"AD_GOLD_COUNT", 3};
    static inline const Setting<int> AdGemCount{"AD_GEM_COUNT", 3};

    // The calendar's next day, and times in the form of `DateTimeText`.
    static inline const Setting<int> DayProgress{"DAY_PROGRESS", 1};
    static inline const Setting<std::string> LastDailyRewardTime{"LAST_DAILY_REWARD_TIME"};
    static inline const Setting<std::string> LastDayProgressTime{"LAST_DAY_PROGRESS_TIME"};
    static inline const Setting<std::string> LastPlayTime{"LAST_PLAY_TIME"};

    static inline LaunchSetting<bool> HasAttackBooster{"HAS_ATTACK_BOOSTER"};
    static inline LaunchSetting<bool> HasLifeBooster{"HAS_LIFE_BOOSTER"};
    static inline LaunchSetting<bool> HasSpeedBooster{"HAS_SPEED_BOOSTER"};
    static inline LaunchSetting<std::string> PrimaryAbility{"PRIMARY_ABILITY"};
    static inline LaunchSetting<std::string> SecondaryAbility{"SECONDARY_ABILITY"};
    /// Starts as the debug flag.
    static inline LaunchSetting<bool> UnlockLevels{"UNLOCK_LEVELS"};
};

}  // namespace kelvarra
