/*
 * Counts each collected pick-up of the chosen type towards the quest, outside endless levels, and
 * keeps a list of the fragments among them.
 */
#include "levels/quests/quest_collect.h"

#include "engine/data/schema.h"
#include "levels/level_manager.h"

namespace kelvarra {

KV_REGISTER(QuestCollect, Quest);

void QuestCollect::Describe(Schema<QuestCollect>& type) {
    type.Field("questCollectType", &QuestCollect::questCollectType).Required();
}

void QuestCollect::OnStart() {
    if (!LevelManager::IsEndless()) Collectable::OnCollected.Subscribe(this, &QuestCollect::CheckCollectable);
}

void QuestCollect::CheckCollectable(Collectable& collectable) {
    if (collectable.type != questCollectType) return;
    // The result is ignored, so counting goes on past the target.
    Count();
    if (collectable.type == CollectableType::Fragment) collectedFragments.emplace_back(collectable);
}

}  // namespace kelvarra
