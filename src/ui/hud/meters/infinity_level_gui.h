#pragma once

#include "engine/animation/tween.h"
#include "engine/audio/clip.h"
#include "engine/scene/component.h"

namespace kelvarra {

class Animator;
class Image;
class Label;
class Player;

/// The endless level's number, and a bar of the points still to go to the next.
class InfinityLevelGUI : public Component {
public:
    Ref<Label> levelText;
    Ref<Image> levelBar;
    Clip levelUpSFX;
    Clip flipSFX;
    /// The number that the level-up animation turns to.
    int level = 1;
    /// With the trigger "levelup", whose animation calls `AnimationEvent`.
    Ref<Animator> animator;

    void AnimationEvent();
    /// How full the bar is at `score` in `level`.
    static float Fill(float baseValue, int level, float score);

    static void Describe(Schema<InfinityLevelGUI>& type);

private:
    void OnStart() override;

    void OnLevelChanged(int currentLevel);
    void OnScoreChanged(Player& player);

    Tween fill_;
};

}  // namespace kelvarra
