#pragma once

#include "levels/quests/quest.h"

namespace kelvarra {

/// Counts the times that the player scores.
class QuestSize : public Quest {
public:
    void CheckSizeChanged();
    std::string QuestObjective() const override { return QuestStatus(); }
    std::string QuestStatus() const override;

private:
    void OnStart() override;
};

}  // namespace kelvarra
