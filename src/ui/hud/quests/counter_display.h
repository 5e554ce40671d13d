#pragma once

#include "engine/animation/tween.h"
#include "engine/audio/clip.h"
#include "engine/graphics/sprite.h"
#include "ui/hud/quests/quest_display.h"

namespace kelvarra {

class Animator;
class Label;

/// A star that fills as its quest advances, with the number still needed.
class CounterDisplay : public QuestDisplay {
public:
    Ref<Image> fillImage;
    Ref<Image> startImage;
    Sprite starfishSprite;
    Ref<Animator> animator;
    Clip changeSFX;
    Ref<Label> counterText;

    /// For the animation of the completion to call at its peak.
    void ChangeToStar();

    static void Describe(Schema<CounterDisplay>& type);

private:
    void Validate() const override;
    void OnWake() override;
    void OnStart() override;

    void UpdateDisplay(Quest& quest);
    void CompleteDisplay(Quest& quest);

    Tween punch_;
};

}  // namespace kelvarra
