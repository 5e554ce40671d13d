#pragma once

#include <vector>

#include "levels/quests/quest.h"

namespace kelvarra {

class QuestMultiArea;

/// Completed by whatever enters its trigger, so its layer decides who counts.
/// As one of several areas it is completed only once all of them have been visited.
class QuestArea : public Quest {
public:
    Ref<QuestMultiArea> multiAreaQuest;
    bool isVisited = false;

    static void Describe(Schema<QuestArea>& type);

private:
    void OnTriggerEnter(Collider& other) override;
};

/// A tour of several areas. Each binds its own completion to this quest's `CompleteQuest`. Its progress is the
/// number of areas visited, out of all of them, so that its display moves as the tour goes on.
class QuestMultiArea : public Quest {
public:
    std::vector<Ref<QuestArea>> areaQuests;

    /// Whether every area has been visited.
    bool CheckAreaQuests() const;
    void CountVisits();

    static void Describe(Schema<QuestMultiArea>& type);

private:
    void OnWake() override;
};

/// Completed when one particular object enters its trigger.
class QuestObjectToArea : public Quest {
public:
    Ref<SceneObject> key;

    static void Describe(Schema<QuestObjectToArea>& type);

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace kelvarra
