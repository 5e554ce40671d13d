/*
 * Completes quests when something enters a trigger. An area marks itself visited, has its tour
 * recount, and completes only if it stands alone or the whole tour is done.
 */
#include "levels/quests/area_quests.h"

#include <algorithm>

#include "engine/data/schema.h"
#include "engine/physics/collider.h"

namespace kelvarra {

KV_REGISTER(QuestArea, Quest);
KV_REGISTER(QuestMultiArea, Quest);
KV_REGISTER(QuestObjectToArea, Quest);

void QuestArea::Describe(Schema<QuestArea>& type) {
    type.Field("multiAreaQuest", &QuestArea::multiAreaQuest);
}

void QuestArea::OnTriggerEnter(Collider& other) {
    // The mark must be set first, since both calls on the tour read it. In a tour of 3, the first
    // two new areas bring the progress to 1 and 2 and stay open; the third brings it to 3 and is
    // completed.
    isVisited = true;
    if (multiAreaQuest) multiAreaQuest->CountVisits();
    SetCompleted(!multiAreaQuest || multiAreaQuest->CheckAreaQuests());
}

void QuestMultiArea::Describe(Schema<QuestMultiArea>& type) {
    type.Field("areaQuests", &QuestMultiArea::areaQuests);
}

bool QuestMultiArea::CheckAreaQuests() const {
    return std::ranges::all_of(areaQuests, [](const Ref<QuestArea>& area) { return area->isVisited; });
}

void QuestMultiArea::OnWake() {
    // An empty list keeps the target as set, since a target must be above 0.
    if (!areaQuests.empty()) untilComplete = static_cast<float>(areaQuests.size());
}

// Recounts the marks instead of adding one, so a second entry into an area does not raise the
// number.
void QuestMultiArea::CountVisits() {
    SetProgress(
        static_cast<float>(std::ranges::count_if(areaQuests, [](const auto& area) { return area->isVisited; })));
}

void QuestObjectToArea::Describe(Schema<QuestObjectToArea>& type) {
    type.Field("key", &QuestObjectToArea::key).Required();
}

void QuestObjectToArea::OnTriggerEnter(Collider& other) {
    if (key == &other.Object()) CompleteQuest();
}

}  // namespace kelvarra
