#pragma once

#include <vector>

#include "engine/audio/clip.h"
#include "ui/hud/quests/quest_display.h"

namespace kelvarra {

class Animator;
class Collectable;

/// The fragments of a star, which light up as they are found and join when their quest is completed.
class HighlightDisplay : public QuestDisplay {
public:
    /// By the fragments' order numbers.
    std::vector<Ref<Image>> images;
    Ref<SceneObject> starfishImage;
    Ref<Animator> animator;
    Clip changeSFX;
    Clip completeSFX;

    // For the animation of the completion.
    void ChangeToStar();
    void ChangeSFX() const;

    static void Describe(Schema<HighlightDisplay>& type);

private:
    void Validate() const override;
    void OnEnable() override { LightFound(); }
    void OnStart() override;

    void UpdateDisplay(Collectable& collectable);
    void QuestComplete(Quest& quest);
    void LightFound() const;

    std::vector<int> foundOrderNumbers;
};

/// When enabled, lights the fragments that the level's second quest has collected, one after another.
class FragmentNotification : public Component {
public:
    /// By the fragments' order numbers.
    std::vector<Ref<Image>> images;
    Color completedColor;

    static void Describe(Schema<FragmentNotification>& type);

private:
    void OnEnable() override { StartRoutine(LightCollected()); }
    Routine LightCollected();
};

}  // namespace kelvarra
