#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace kelvarra {

class Achievement;
class Player;

/// Reports the fish's size level to achievements as it grows.
class AchievementChecker : public Component {
public:
    std::vector<Ref<Achievement>> sizeAchievements;

    static void Describe(Schema<AchievementChecker>& type);

private:
    void OnEnable() override;
    void ReportSize(Player& player) const;
};

}  // namespace kelvarra
