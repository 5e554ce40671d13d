/*
 * Sums a statistic from its parts on each request, so changes to a part need no refresh.
 */
#include "core/values/stat.h"

#include <algorithm>
#include <numeric>

#include "engine/data/schema.h"

namespace kelvarra {

Stat Stat::FromData(const Node& node, Reader&) {
    return {.baseValue = node.Int()};
}

void Stat::Describe(Schema<Stat>& type) {
    type.Field("baseValue", &Stat::baseValue);
    type.Field("passiveValue", &Stat::passiveValue);
    type.Field("baseCount", &Stat::baseCount);
    type.Field("incrementValue", &Stat::incrementValue);
}

int Stat::GetValue() const {
    // Base 5, passive 2 and modifiers 3 and -1 give 9.
    return std::accumulate(modifiers.begin(), modifiers.end(), baseValue + passiveValue);
}

void Stat::AddValue(int addedValue) {
    passiveValue += addedValue;
    // Undoing counts too: adding 3 and then -3 raises this by 2.
    ++baseCount;
}

void Stat::RemoveModifier(int modifier) {
    // Of two equal modifiers, the other stays.
    if (const auto found = std::ranges::find(modifiers, modifier); found != modifiers.end()) modifiers.erase(found);
}

void Stat::ResetStat() {
    passiveValue = 0;
    ClearModifiers();
}

}  // namespace kelvarra
