#pragma once

#include <string>

#include "levels/quests/quest.h"

namespace kelvarra {

class Destructible;

/// The base of the quests whose targets report to them through a binding.
class TargetQuest : public Quest {
protected:
    TargetQuest() = default;

    /// Counts, and while the target is not reached shows over `target` how the quest stands.
    void CountTarget(const Destructible& target);
};

/// Counts the hits on its targets.
class QuestDamage : public TargetQuest {
public:
    static constexpr const char* kAnyAttacker = "none";

    /// The name of the object whose attacks count.
    std::string damagedBy = kAnyAttacker;

    void OnTargetDamaged(Destructible& destructible);

    static void Describe(Schema<QuestDamage>& type);
};

/// Counts the targets that a player's fish destroyed.
class QuestEat : public TargetQuest {
public:
    void OnTargetDestroyed(Destructible& destructible);
    std::string QuestObjective() const override;

    static void Describe(Schema<QuestEat>& type);
};

/// Counts its destroyed targets, whoever destroyed them.
class QuestEliminate : public TargetQuest {
public:
    void OnTargetDestroyed(Destructible& destructible) { CountTarget(destructible); }
    std::string QuestObjective() const override;

    static void Describe(Schema<QuestEliminate>& type);
};

}  // namespace kelvarra
