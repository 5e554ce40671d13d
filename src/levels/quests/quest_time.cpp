#include "levels/quests/quest_time.h"

#include <fmt/format.h>

#include "engine/data/schema.h"
#include "levels/goals/goal.h"

namespace kelvarra {

KV_REGISTER(QuestTime, Quest);

void QuestTime::Describe(Schema<QuestTime>& type) {
    type.Field("interval", &QuestTime::interval).AtLeast(0);
}

// This comes before the result screen exists, so the quest is decided by the time that the stars are counted.
void QuestTime::OnEnable() {
    Goal::OnGoalCompleted.SubscribeWhileEnabled(this, &QuestTime::CheckTime);
}

void QuestTime::OnUpdate() {
    if (IsCompleted() || Time::SinceSceneLoad() < interval) return;
    ++interval;
    SetProgress(Progress() + 1);
}

void QuestTime::CheckTime() {
    if (Remaining() >= 0) CompleteQuest();
}

std::string QuestTime::QuestObjective() const {
    return Remaining() >= 0 ? fmt::format("{} seconds left", Remaining()) : "Time expired";
}

}  // namespace kelvarra
