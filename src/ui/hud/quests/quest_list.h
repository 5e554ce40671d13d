#pragma once

#include "engine/scene/component.h"

namespace kelvarra {

class Image;
class Label;
class Quest;

/// Chooses between the level's three quests and, on an endless level, the daily ones.
class QuestPanelGUI : public Component {
public:
    Ref<SceneObject> dailyQuestPanel;
    Ref<SceneObject> starQuestPanel;

    /// A challenge takes the place of both.
    void Init(bool hasChallenge);

    static void Describe(Schema<QuestPanelGUI>& type);

private:
    void OnWake() override;
    void OnStart() override;
};

/// One quest as a line of text, brought up to date whenever it is enabled. It hides if the level has no such quest.
class QuestGUI : public Component {
public:
    Ref<Image> starUI;
    Ref<Label> todoUI;
    Ref<Label> questName;
    int questNumber = 1;

    static void Describe(Schema<QuestGUI>& type);

private:
    void OnEnable() override;
    void CompleteQuestUI(Quest& completed);
};

/// The heading of the list of quests.
class QuestHeaderGUI : public Component {
public:
    Ref<Label> headerText;
    Ref<Label> timerText;

    void UpdateTime(float time);

    static void Describe(Schema<QuestHeaderGUI>& type);

private:
    void OnStart() override;
};

}  // namespace kelvarra
