#pragma once

#include "engine/audio/clip.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace kelvarra {

class Image;
class Label;
class Quest;

/// Counts down the time allowed by the level's hard-mode achievement. It hides where there is no such race to win.
class AchievementTimer : public Component {
public:
    static void Describe(Schema<AchievementTimer>& type);

private:
    void OnStart() override;

    void OnQuestCompleted(Quest& quest);
    Routine CountDown(int seconds);

    Ref<Image> _backgroundImage;
    Ref<Image> _fillImage;
    Ref<Image> failIcon;
    Ref<Label> _timeValue;
    /// Shown once all three quests are completed.
    Sprite _badgeSprite;
    Clip _failSfx;

    int _questCompletedCount = 0;
};

}  // namespace kelvarra
