#pragma once

#include <vector>

#include "levels/pickups/collectable.h"
#include "levels/quests/quest.h"

namespace kelvarra {

/// Counts the pick-ups of one type.
class QuestCollect : public Quest {
public:
    CollectableType questCollectType = CollectableType::None;
    /// The fragments taken so far. One joins the list after its pick-up has been counted and announced.
    std::vector<Ref<Collectable>> collectedFragments;

    void CheckCollectable(Collectable& collectable);

    static void Describe(Schema<QuestCollect>& type);

private:
    void OnStart() override;
};

}  // namespace kelvarra
