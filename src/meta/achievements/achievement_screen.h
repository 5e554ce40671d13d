#pragma once

#include <string>
#include <vector>

#include "engine/audio/clip.h"
#include "engine/graphics/sprite.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace kelvarra {

class Achievement;
class Button;
class Character;
class Image;
class Label;
class ScrollView;
struct AchievementProgress;
struct AchievementProgressPair;

/// One achievement on the screen, with its progress, and the button that claims it once it is won.
class AchievementRow : public Component {
public:
    /// Raised after every claim, with the points, the reward and the category.
    static inline Event<int, int, std::string> OnClaimedReward;

    Ref<Image> rowImage;
    Ref<Image> icon;
    Ref<Image> typeIcon;
    Ref<Image> rewardIcon;
    Ref<Label> nameLabel;
    Ref<Label> descriptionLabel;
    Ref<SceneObject> valueBlock;
    Ref<Label> valueLabel;
    Ref<SceneObject> rewardBlock;
    Ref<Label> rewardLabel;
    Ref<SceneObject> pointsBlock;
    Ref<Label> pointsLabel;
    Ref<Label> progressLabel;
    Ref<Image> progressBar;
    Ref<SceneObject> completedIcon;
    Ref<Button> button;
    Sprite defaultSprite;
    Sprite claimSprite;
    Sprite completedSprite;
    Color defaultColor;
    Color completedBarColor;
    Clip claimSFX;
    bool hasProgress = true;

    Ref<Achievement> achievement;
    std::shared_ptr<AchievementProgress> progress;

    void ClaimReward();
    void LoadRow();

    static void Describe(Schema<AchievementRow>& type);

private:
    void OnEnable() override;
    void SetState();
    void LayOutByType();
};

/// A tab of the achievement screen, whose rows are made the first time it is opened.
class AchievementCategory : public Component {
public:
    std::string category;
    Ref<SceneObject> rowTemplate;
    Ref<SceneObject> container;
    Ref<Image> loadingImage;
    Ref<Image> barFill;
    Ref<Label> progressLabel;
    Ref<SceneObject> notification;
    Ref<ScrollView> scroll;
    Sprite rowIcon;
    Clip loadedSFX;
    bool loaded = false;
    float currentScore = 0;
    float totalScore = 0;

    void GetCategoryAchievements();

    static void Describe(Schema<AchievementCategory>& type);

private:
    void OnWake() override;
    void OnStart() override;
    Routine Load();
    void OnClaim(int score, int evolve, const std::string& claimed);
    void RefreshNotification();
    void Unload();
    void ShowScore() const;

    std::vector<Ref<AchievementRow>> rows_;
    bool loading_ = false;
};

/// A fish that achievement points buy, on the header of the screen.
class AchievementButton : public Component {
public:
    Ref<Character> character;
    int cost = 12000;
    Ref<Label> costLabel;
    Clip claimSFX;
    Clip failSFX;
    Ref<Image> background;
    Sprite claimedSprite;
    Ref<SceneObject> iconTransform;
    /// Its place along the header's bar.
    Ref<SceneObject> marker;

    void UnlockCharacter();
    void Refresh();

    static void Describe(Schema<AchievementButton>& type);

private:
    void OnStart() override;

    bool failing_ = false;
};

/// The points won out of all there are, and the fish that they buy along the way.
class AchievementHeader : public Component {
public:
    Ref<Label> label;
    Ref<Image> fill;
    std::vector<Ref<AchievementButton>> buttons;
    float currentScore = 0;
    float totalScore = 0;

    static void Describe(Schema<AchievementHeader>& type);

private:
    void OnStart() override;
    void OnEnable() override;
    void OnClaim(int score);
    void Show() const;
};

/// The claimed points, read from the store.
class AchievementPointsAvailable : public Component {
public:
    Ref<Label> label;

    static void Describe(Schema<AchievementPointsAvailable>& type);

private:
    void OnEnable() override;
    void Refresh(bool punch);
};

}  // namespace kelvarra
