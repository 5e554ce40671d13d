#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/clip.h"
#include "engine/scene/component.h"

namespace kelvarra {

class Achievement;
class Button;
class ClamReward;
class Image;
class Label;
class RewardBubble;

/// One line of the clam's summary: what a kind of reward came to.
class RewardRowGUI : public Component {
public:
    Ref<Label> nameLabel;
    Ref<Label> valueLabel;
    Ref<Image> icon;
    float sumValue = 0;
    Ref<ClamReward> reward;

    void Fill() const;

    static void Describe(Schema<RewardRowGUI>& type);
};

/// Lists what a play of the giant clam brought, and pays it row by row.
class RewardSummaryGUI : public Component {
public:
    Ref<SceneObject> summaryList;
    /// By the rewards' names, in the order they first came.
    std::vector<std::pair<std::string, Ref<RewardRowGUI>>> rewardRows;
    Ref<SceneObject> rewardRow;
    Clip defaultMusic;
    /// The home's music in hard mode.
    Clip defaultMusicHM;
    /// Counts the gems won.
    Ref<Achievement> gemAchievement;
    Ref<Button> closeButton;
    Ref<Button> openButton;
    Ref<SceneObject> bonusButton;
    bool bonusClaimed = false;
    /// Says that the rewards were paid twice.
    Ref<SceneObject> x2Bonus;

    void AddRewardGUI(RewardBubble& bubble);
    void ClearRewardRows(float);
    void DisplaySummary();
    /// Pays every row a second time, once.
    void OnAdBonus();
    /// Bound to the panel's hiding.
    void PlayDefaultMusic() const;

    static void Describe(Schema<RewardSummaryGUI>& type);

private:
    void OnWake() override;
    void OnEnable() override { DisplaySummary(); }

    Routine Payout();
    void Pay(const RewardRowGUI& row) const;

    bool paying_ = false;
};

}  // namespace kelvarra
