/*
 * Keeps a quest's progress and completion and announces changes to both. `Count` ties them
 * together: it raises the progress first, and then completes the quest if the target is met.
 */
#include "levels/quests/quest.h"

#include <fmt/format.h>

#include "engine/data/schema.h"

namespace kelvarra {

KV_REGISTER(Quest, Component);

void Quest::Describe(Schema<Quest>& type) {
    type.Field("questName", &Quest::questName);
    type.Field("questNumber", &Quest::questNumber).Between(0, 3);
    type.Field("untilComplete", &Quest::untilComplete).Above(0);
    type.Field("untilCompleteHM", &Quest::untilCompleteHM).AtLeast(0);
    type.Field("OnQuestCompletedEvent", &Quest::OnQuestCompletedEvent);
    type.Operation("CompleteQuest", &Quest::CompleteQuest);
}

void Quest::SetProgress(float value) {
    progress = value;
    OnQuestProgressed.Raise(*this);
}

void Quest::SetCompleted(bool completed) {
    // The flag is written before anything is raised, so a listener that completes the quest again
    // causes no second announcement.
    const bool wasCompleted = std::exchange(isCompleted, completed);
    if (wasCompleted || !completed) return;
    OnQuestCompleted.Raise(*this);
    OnQuestCompletedEvent.Raise();
}

bool Quest::Count() {
    SetProgress(progress + 1);
    // With a target of 3, the first two calls return false, and the third and later ones true.
    if (progress < untilComplete) return false;
    CompleteQuest();
    return true;
}

std::string Quest::Tally() const {
    return fmt::format("{} / {}", progress, untilComplete);
}

}  // namespace kelvarra
