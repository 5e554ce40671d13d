#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/terms.h"

namespace kelvarra {

/// One of a level's three objectives, worth a star. A plain one is completed by a binding; its kinds count something.
class Quest : public Component {
public:
    /// Raised by every write of the progress, which goes on after completion.
    static inline Event<Quest&> OnQuestProgressed;
    static inline Event<Quest&> OnQuestCompleted;

    Term questName;
    /// 1 to 3; 0 for one that only serves another, or opens something, and gives no star.
    int questNumber = 0;
    float untilComplete = 1;
    /// The target in hard mode, unless 0. Only a `QuestSize` takes it over.
    float untilCompleteHM = 0;
    EventList<> OnQuestCompletedEvent;

    float Progress() const { return progress; }
    void SetProgress(float value);
    /// What is left to the target; below 0 once it has been passed.
    float Remaining() const { return untilComplete - progress; }
    bool IsCompleted() const { return isCompleted; }
    /// Announces the completion only if the quest was open.
    void SetCompleted(bool completed);
    void CompleteQuest() { SetCompleted(true); }

    virtual std::string QuestObjective() const { return Tally(); }
    virtual std::string QuestStatus() const { return Tally(); }

    static void Describe(Schema<Quest>& type);

protected:
    /// Adds one to the progress. Completes the quest, and says so, if that reaches the target.
    bool Count();

private:
    std::string Tally() const;

    float progress = 0;
    bool isCompleted = false;
};

}  // namespace kelvarra
