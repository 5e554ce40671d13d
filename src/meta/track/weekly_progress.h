#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/audio/clip.h"
#include "engine/graphics/sprite.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace kelvarra {

class Button;
class ClamReward;
class Image;
class Label;
class ProgressRowUI;
class ScrollView;
class TweenPlayer;

/// The shell reward track of an endless mode: a row per reward still to come, the current one first, and once they
/// are all claimed a reward that repeats.
class WeeklyProgress : public Component {
public:
    bool isLoaded = false;
    bool isDeep = false;
    Ref<SceneObject> progressUIPrefab;
    /// For the rewards that are a fish.
    Ref<SceneObject> charUIPrefab;
    Ref<SceneObject> weeklyContainer;
    /// Entry 0 comes before the first position, and is never shown.
    std::vector<Ref<ClamReward>> weeklyRewards;
    std::vector<Ref<ProgressRowUI>> progressUIList;
    Ref<SceneObject> repeatingReward;
    /// The current row's place in `progressUIList`.
    int levelIndex = 0;
    Sprite claimButtonSprite;
    Sprite defaultButtonSprite;
    Ref<Image> repeatingButtonImage;
    int repeatingShellReq = 100;
    Clip repeatingClaimSFX;
    Ref<ScrollView> scrollRect;

    void LoadDailyQuests();
    void RepeatingButtonClick();
    void RefreshRepeatingClaimButton(bool deep);
    void NextLevel(bool deep);
    Ref<ProgressRowUI> InitiateReward(const SceneObject& prefab, const Ref<ClamReward>& reward, int index, bool active);
    void LoadRepeatingReward();
    /// Builds the list again from the stored position, as after a load from the cloud.
    void Reload();
    /// Whether the shells in hand buy the current reward, or the repeating one once the track is done.
    bool CanClaimCurrent() const;
    /// Gems that the repeating reward pays on this track.
    int RepeatingGems() const;
    /// Moves the position past rewards that are fish the player already has, at no cost.
    static void PassOverOwned(const std::vector<Ref<ClamReward>>& rewards, bool isDeep);

    static void Describe(Schema<WeeklyProgress>& type);

private:
    void OnWake() override;
    void OnDestroy() override;

    Routine Load();
    Routine Scroll(float to, float seconds);

    bool subscribed_ = false;
    Tween scroll_;
};

/// One reward of a track, with its price in shells.
class ProgressRowUI : public Component {
public:
    static inline Event<bool> OnRewardClaimed;

    Ref<Label> valueText;
    Ref<Label> priceText;
    Clip claimSFX;
    Ref<Image> background;
    Ref<Image> fade;
    Ref<Image> banner;
    Ref<Image> bottomFade;
    Ref<SceneObject> highlight;
    Ref<Image> valueIcon;
    Ref<Button> claimButton;
    int shellFishRequired = 0;
    Color activeColor;
    Color claimColor;
    Ref<ClamReward> reward;
    bool isActive = false;
    bool isDeep = false;
    int progressLevel = 0;
    /// Played when the row becomes the current one.
    Ref<TweenPlayer> tweenAnimation;

    void LoadReward(const Ref<ClamReward>& shown, int level, bool active, bool deep);
    void SetCurrent(bool current);
    void Refresh();
    void ClaimReward();

    static void Describe(Schema<ProgressRowUI>& type);

private:
    bool claimed_ = false;
};

/// The bar of a track: the shells in hand against the price of the current reward.
class ShellsAvailable : public Component {
public:
    bool effect = false;
    Ref<Image> barFill;
    Ref<Image> barEffectFill;
    Ref<SceneObject> shellIcon;
    Ref<Image> levelContainer;
    Color completeColor;
    Color defaultColor;
    Ref<Label> levelText;
    Ref<Label> valueText;
    Ref<WeeklyProgress> weeklyProgress;
    int progressLevel = 1;
    Clip notifySFX;
    Clip levelUpSFX;
    bool isLoaded = false;
    bool isDeep = false;

    void Init();
    void SetProgress();
    void NextLevel(bool deep);

    static void Describe(Schema<ShellsAvailable>& type);

private:
    void OnInsufficient(int type);

    Tween punch_;
};

}  // namespace kelvarra
