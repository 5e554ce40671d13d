#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/saves/progress.h"
#include "core/services/service.h"
#include "engine/audio/clip.h"
#include "engine/data/asset.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/terms.h"
#include "levels/pickups/collectable.h"

namespace kelvarra {

class ClamReward;

/// What a daily quest counts: creatures eaten, bosses beaten or shells picked up.
enum class QuestType { Eat, Boss, Shell };

/// What one day's quest in an endless mode asks for, with its reward and the track position from which it comes.
class DailyQuest : public Asset {
public:
    Term dailyQuestName;
    /// Names it in stored rows; for eating and bosses also the key of the creature that counts.
    std::string questKey;
    int untilComplete = 1;
    Sprite icon;
    QuestType type = QuestType::Eat;
    /// The pick-up that a shell quest counts.
    CollectableType collectType = CollectableType::None;
    Ref<ClamReward> reward;
    /// Optional.
    Ref<ClamReward> reward2;
    /// The lowest position on its mode's shell track at which it is drawn.
    int anchor = 1;
    bool isDeepQuest = false;

    static void Describe(Schema<DailyQuest>& type);
};

/// A stored row with the quest that it names.
struct DailyQuestProgressPair {
    Ref<DailyQuest> DailyQuest;
    DailyQuestProgress Progress;
    int QuestSlot = 0;
};

/// The daily quests of both endless modes, one stored row per slot and depth, and the positions on the shell tracks.
class DailyQuestManager : public Service<DailyQuestManager> {
public:
    using QuestType = kelvarra::QuestType;

    static inline Event<const std::vector<DailyQuestProgress>&> OnResetAll;

    /// The Kelvarra pool.
    std::vector<Ref<DailyQuest>> dailyQuests;
    std::vector<Ref<DailyQuest>> deepQuests;
    Clip resetSFX;
    int kelvarraRewardProgress = 1;
    int deepRewardProgress = 1;

    /// The stored row of that slot and depth, read afresh; a slot without one is given a quest of `type` first.
    DailyQuestProgressPair GetDailyQuestPair(int questSlot, QuestType type, bool isDeep);
    /// A new, unsaved row with a quest of `type` other than `questKey`; none when the pool has nothing to offer.
    std::optional<DailyQuestProgress> GetNewQuest(int questSlot, const std::string& questKey, QuestType type,
                                                  bool isDeep) const;
    /// The shells that position `level` of a track costs, before rounding.
    static float GetLevelShellRequirement(int level);
    /// The same, to the nearest whole number, halves to even.
    static int ShellPrice(int level);

    /// New quests, of the same kinds, for the claimed rows of that depth.
    void NewDailyQuests(bool isDeep);
    /// New quests, of the same kinds, for the rows of that depth that are not both claimed and completed.
    void ResetDailyQuests(bool isDeep);

    int& RewardProgress(bool isDeep) { return isDeep ? deepRewardProgress : kelvarraRewardProgress; }
    /// Moves the track of that depth on by one, and stores it.
    void AdvanceRewardProgress(bool isDeep);
    /// Takes both positions from the settings again, as after a load from the cloud.
    void LoadRewardProgress();
    /// The quest of that depth named by `questKey`.
    Ref<DailyQuest> FindQuest(const std::string& questKey, bool isDeep) const;

    static void Describe(Schema<DailyQuestManager>& type);

private:
    void OnServiceWake() override { LoadRewardProgress(); }

    void Replace(bool isDeep, bool (*needsNew)(const DailyQuestProgress&));
};

}  // namespace kelvarra
