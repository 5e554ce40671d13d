#pragma once

#include "engine/scene/component.h"

namespace kelvarra {

class Image;
class Quest;

/// The base of the widgets that follow one of the level's three quests.
class QuestDisplay : public Component {
public:
    Color startColor;
    Color completedColor;
    int questNumber = 1;

    static void Describe(Schema<QuestDisplay>& type);

protected:
    bool Follows(const Quest& quest) const;
};

/// A mark that changes colour when its quest is completed.
class QuestCompleteDisplay : public QuestDisplay {
public:
    Ref<Image> questImage;

    static void Describe(Schema<QuestCompleteDisplay>& type);

private:
    void OnStart() override;
    void CompleteDisplay(Quest& quest);
};

}  // namespace kelvarra
