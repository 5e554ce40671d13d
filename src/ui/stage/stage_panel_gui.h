#pragma once

#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace kelvarra {

class Button;
class Image;
class Label;
class Level;
class LevelsMap;
class MapLevel;
class StageActionsGUI;
struct LevelReachedEventArgs;

/// Shows the level that the map's token has reached, and starts it or opens its star gate.
class StagePanelGUI : public Component {
public:
    Ref<Level> level;
    Ref<StageActionsGUI> stageActionsGUI;

    Ref<Label> levelNameLocalize;
    Ref<Label> levelNumber;
    Ref<Image> levelIcon;
    Ref<Image> backgroundColor;
    Ref<SceneObject> bossBanner;
    std::vector<Ref<Image>> bossBannerEffect;

    Ref<Image> star1;
    Ref<Image> star2;
    Ref<Image> star3;
    Ref<Image> achievement;
    /// Says what earns it.
    Ref<Label> achievementGoal;
    /// Tints the stars and the achievement that are still to be won.
    Color unCompletedColor;
    Ref<Label> timeRecord;
    Ref<Label> goldRecord;

    Ref<Button> playButton;
    Ref<SceneObject> challengePriceBanner;
    Ref<Label> challengeCost;

    // The star gate. Its button changes once the player has the stars.
    Ref<Button> unlockButton;
    Ref<Label> starlockValue;
    Ref<Image> lockButtonBackground;
    Ref<Image> lockIcon;
    Sprite defaultLockButtonSprite;
    Sprite defaultLockIconSprite;
    Sprite unlockedLockButtonSprite;
    Sprite unlockedLockIconSprite;
    Color lockedBackgroundColor;

    void OnPlayClicked();
    /// Takes no stars.
    void OnUnlockClicked();

    static void Describe(Schema<StagePanelGUI>& type);

private:
    void OnWake() override;

    void OnLevelReached(LevelsMap& map, const LevelReachedEventArgs& args);
    void ShowLevel(MapLevel& node);
    void RefreshLevelInfo();
    void ShowBoss();
    void ShowGate();
    void ShowRecords();
    bool HasChallenge() const;

    Ref<MapLevel> node_;
};

}  // namespace kelvarra
