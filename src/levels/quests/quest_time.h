#pragma once

#include "levels/quests/quest.h"

namespace kelvarra {

/// Counts the seconds, and is completed by reaching the goal within its target.
class QuestTime : public Quest {
public:
    /// The time since the scene loaded at which the next second is counted.
    float interval = 1;

    void CheckTime();
    std::string QuestObjective() const override;

    static void Describe(Schema<QuestTime>& type);

private:
    void OnEnable() override;
    void OnUpdate() override;
};

}  // namespace kelvarra
