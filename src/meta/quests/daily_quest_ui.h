#pragma once

#include <vector>

#include "engine/audio/clip.h"
#include "engine/scene/component.h"
#include "meta/quests/daily_quest_manager.h"

namespace kelvarra {

class Button;
class Image;
class Label;
class RewardTimer;

/// The home card of one daily-quest slot: the quest and its rewards, its claim, its changes and its cooldown.
class DailyQuestUI : public Component {
public:
    /// Raised after every claim.
    static inline Event<> OnDailyQuestCompleted;

    int questSlot = 1;
    QuestType questType = QuestType::Eat;
    bool isDeepQuest = false;
    int changeCost = 2;
    int newCost = 5;
    /// Keeps the slot's last claim, from which its cooldown runs.
    Ref<RewardTimer> rewardTimer;
    Ref<Label> headerText;
    Ref<Label> rewardText;
    Ref<Label> rewardText2;
    Ref<Label> progressText;
    Ref<Label> timeLeftText;
    Ref<Label> changeCostText;
    Ref<Image> questIcon;
    Ref<Image> rewardIcon;
    Ref<Image> rewardIcon2;
    Ref<Image> barFill;
    Ref<Button> claimButton;
    Ref<Button> changeButton;
    Ref<Button> timeAdButton;
    Ref<Button> readyButton;
    Ref<SceneObject> contentPanel;
    Ref<SceneObject> timePanel;
    Clip claimSFX;
    Clip changeSFX;

    void UpdateGUI();
    /// Draws the slot's next quest, free. A slot with nothing else to draw keeps its quest.
    bool ChangeQuest();
    /// For `changeCost` gems.
    void GemChangeQuest();
    /// For `newCost` gems.
    void OnGetNewQuestClicked();
    void ClaimReward();
    void UpdateTimeLeft();

    static void Describe(Schema<DailyQuestUI>& type);

private:
    void OnStart() override;

    /// Spends `cost` gems and changes the quest, but only if there is another to change to.
    void BuyChange(int cost, const char* itemName);
    std::optional<DailyQuestProgress> DrawNext(const DailyQuestProgressPair& pair) const;
};

/// New quests for every claimed slot of a depth, for a gem.
class NewQuests : public Component {
public:
    bool isDeep = false;
    Ref<Button> button;

    void NewDailyQuests();
    void Refresh();

    static void Describe(Schema<NewQuests>& type);

private:
    void OnStart() override;
};

/// New quests for every slot of a depth that has not been claimed, for a gem.
class ResetQuests : public Component {
public:
    bool isDeep = false;

    void ResetDailyQuests();

    static void Describe(Schema<ResetQuests>& type);
};

}  // namespace kelvarra
