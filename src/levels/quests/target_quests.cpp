/*
 * Counts reports about targets and shows the standing over the target just hit or destroyed. Each
 * kind decides in its handler whether a report counts and hands it to `CountTarget`, which takes
 * the label's text from that kind's `QuestObjective`.
 */
#include "levels/quests/target_quests.h"

#include <fmt/format.h>

#include "creatures/attacks/attack.h"
#include "creatures/life/destructible.h"
#include "engine/data/schema.h"
#include "levels/effects/effect_label.h"
#include "levels/effects/effect_manager.h"

namespace kelvarra {
namespace {

constexpr float kLabelSize = 2;

}  // namespace

KV_REGISTER(TargetQuest, Quest);
KV_REGISTER(QuestDamage, TargetQuest);
KV_REGISTER(QuestEat, TargetQuest);
KV_REGISTER(QuestEliminate, TargetQuest);

void TargetQuest::CountTarget(const Destructible& target) {
    // The count comes first, so the label includes this target: the third of 5 eaten shows "2
    // left". Once the target number is reached, `Count` returns true and no label appears.
    if (Count()) return;
    EffectManager::Instance().labelEffect->StartEffect(QuestObjective(), target.Position(), {}, EffectColor::Green,
                                                       kLabelSize, Direction::Down);
}

void QuestDamage::Describe(Schema<QuestDamage>& type) {
    type.Field("damagedBy", &QuestDamage::damagedBy);
    type.Operation("OnTargetDamaged", &QuestDamage::OnTargetDamaged);
}

void QuestDamage::OnTargetDamaged(Destructible& destructible) {
    const Ref<Attack> attack = destructible.lastAttacker;
    // By default a hit counts even with no attacker known; with a name set, it needs an attack of
    // exactly that name.
    if (damagedBy == kAnyAttacker || (attack && attack->Name() == damagedBy)) CountTarget(destructible);
}

void QuestEat::Describe(Schema<QuestEat>& type) {
    type.Operation("OnTargetDestroyed", &QuestEat::OnTargetDestroyed);
}

void QuestEat::OnTargetDestroyed(Destructible& destructible) {
    // A target destroyed with no known attacker does not count.
    if (destructible.lastAttacker && destructible.lastAttacker->PlayerOwner()) CountTarget(destructible);
}

std::string QuestEat::QuestObjective() const {
    // Counting goes on after completion, so the remainder is kept from showing below 0.
    return fmt::format("{} left", std::max(Remaining(), 0.f));
}

void QuestEliminate::Describe(Schema<QuestEliminate>& type) {
    type.Operation("OnTargetDestroyed", &QuestEliminate::OnTargetDestroyed);
}

std::string QuestEliminate::QuestObjective() const {
    return fmt::format("{} Left", std::max(Remaining(), 0.f));
}

}  // namespace kelvarra
