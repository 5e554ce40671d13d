#pragma once

#include "engine/scene/component.h"

namespace kelvarra {

class Image;
class Label;

/// The loaded level's achievement in the difficulty in force, and whether it has been won.
class AchievementBadge : public Component {
public:
    Ref<Image> badge;
    Color completedColor;
    Ref<Label> description;

    /// Hides its object on a level that has no achievement to win.
    void InitAchievementBadge();

    static void Describe(Schema<AchievementBadge>& type);

private:
    void OnStart() override { InitAchievementBadge(); }
};

}  // namespace kelvarra
