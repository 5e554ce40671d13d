/*
 * Turns quest and pick-up events into things the player sees. All three displays listen to static
 * events, so each hears of every quest or pick-up that is announced and filters for itself: the
 * wall text takes a quest numbered 1, the row of sprites takes fragments, and the banner takes
 * quests with a name.
 */
#include "levels/quests/quest_displays.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/data/schema.h"
#include "engine/graphics/particles/particle_emitter.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/world_text.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "levels/quests/quest_collect.h"

namespace kelvarra {

KV_REGISTER(QuestWallText, Component);
KV_REGISTER(QuestProgressIndicator, Component);
KV_REGISTER(QuestComplete, Component);

void QuestWallText::Describe(Schema<QuestWallText>& type) {
    type.Field("text", &QuestWallText::text).Required();
}

void QuestWallText::OnStart() {
    Quest::OnQuestProgressed.Subscribe(this, &QuestWallText::ShowRemaining);
    // Events tell only of later changes, so the quests already there are read once to fill the
    // wall.
    for (const Ref<Quest>& quest : World::FindAll<Quest>()) ShowRemaining(*quest);
}

void QuestWallText::ShowRemaining(const Quest& quest) {
    // Progress may pass the target: 7 of 5 leaves -2, which is shown as 0.
    if (quest.questNumber == 1) text->text = fmt::format("{}", std::max(quest.Remaining(), 0.f));
}

void QuestProgressIndicator::Describe(Schema<QuestProgressIndicator>& type) {
    type.Field("spriteRenderers", &QuestProgressIndicator::spriteRenderers).Required();
    type.Field("completedColor", &QuestProgressIndicator::completedColor);
}

void QuestProgressIndicator::OnWake() {
    Collectable::OnCollected.Subscribe(this, &QuestProgressIndicator::LightNext);
}

void QuestProgressIndicator::LightNext(const Collectable& collectable) {
    // Fragments beyond the last sprite are ignored, which keeps `index` within the list.
    if (collectable.type != CollectableType::Fragment || index >= std::ssize(spriteRenderers)) return;
    spriteRenderers[index++]->color = completedColor;
}

void QuestComplete::Describe(Schema<QuestComplete>& type) {
    type.Field("particleEffect", &QuestComplete::particleEffect);
    type.Field("questName", &QuestComplete::questName).Required();
    type.Field("container", &QuestComplete::container).Required();
    type.Field("duration", &QuestComplete::duration).Above(0);
}

void QuestComplete::OnStart() {
    Quest::OnQuestCompleted.Subscribe(this, &QuestComplete::QuestCompleteEffect);
}

void QuestComplete::QuestCompleteEffect(const Quest& quest) {
    if (quest.questName.empty()) return;
    container->SetActive(true);
    if (particleEffect) particleEffect->Play();
    questName->SetTerm(quest.questName);
    // Drops the hiding still due from an earlier banner, and so must come before the new one is
    // scheduled. With a `duration` of 2, banners at 0 and 1.5 seconds keep the container on until
    // 3.5, not 2.
    StopAllRoutines();
    After(duration, [this] { container->SetActive(false); });
}

}  // namespace kelvarra
