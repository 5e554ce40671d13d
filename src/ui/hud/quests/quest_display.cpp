/*
 * Gives the quest widgets their shared settings and the test of which quest an event concerns,
 * along with a simple widget that recolours an image on completion. The completion event is not
 * tied to one quest number, so handlers call Follows before they react.
 */
#include "ui/hud/quests/quest_display.h"

#include "engine/data/schema.h"
#include "engine/ui/image.h"
#include "levels/quests/quest.h"

namespace kelvarra {

KV_REGISTER(QuestDisplay, Component);
KV_REGISTER(QuestCompleteDisplay, QuestDisplay);

void QuestDisplay::Describe(Schema<QuestDisplay>& type) {
    type.Field("startColor", &QuestDisplay::startColor);
    type.Field("completedColor", &QuestDisplay::completedColor);
    type.Field("questNumber", &QuestDisplay::questNumber).Between(1, 3);
}

bool QuestDisplay::Follows(const Quest& quest) const {
    return quest.questNumber == questNumber;
}

void QuestCompleteDisplay::Describe(Schema<QuestCompleteDisplay>& type) {
    type.Field("questImage", &QuestCompleteDisplay::questImage);
}

void QuestCompleteDisplay::OnStart() {
    if (questImage) questImage->color = startColor;
    Quest::OnQuestCompleted.Subscribe(this, &QuestCompleteDisplay::CompleteDisplay);
}

void QuestCompleteDisplay::CompleteDisplay(Quest& quest) {
    // The image is optional; without one the event has no effect.
    if (questImage && Follows(quest)) questImage->color = completedColor;
}

}  // namespace kelvarra
