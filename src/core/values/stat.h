#pragma once

#include <vector>

namespace kelvarra {

class Node;
class Reader;
template <class T>
class Schema;

/// `Primary` and `Secondary` are the two ability slots.
enum class StatType { Life, Attack, Speed, Size, Primary, Secondary };

/// An integer statistic: a base, a lasting passive part, and temporary modifiers that are added to both.
/// In data, a lone number is the base.
struct Stat {
    int baseValue = 0;
    int passiveValue = 0;
    /// How often `AddValue` was applied; no reset clears it.
    int baseCount = 0;
    /// What one passive point adds.
    int incrementValue = 0;
    std::vector<int> modifiers;

    int GetValue() const;
    int GetBaseValue() const { return baseValue; }
    void SetBaseValue(int value) { baseValue = value; }
    int GetBaseCount() const { return baseCount; }

    /// A lasting boost; adding its negative undoes it.
    void AddValue(int addedValue);
    void AddModifier(int modifier) { modifiers.push_back(modifier); }
    /// Removes one modifier of that value, if there is one.
    void RemoveModifier(int modifier);
    bool HasModifier() const { return !modifiers.empty(); }
    void ClearModifiers() { modifiers.clear(); }
    /// Back to the base value.
    void ResetStat();

    static Stat FromData(const Node& node, Reader& reader);
    static void Describe(Schema<Stat>& type);
};

}  // namespace kelvarra
