#pragma once

#include <string>
#include <vector>

#include "core/services/service.h"
#include "meta/characters/character.h"

namespace kelvarra {

class Achievement;

/// A character and its stored row, if it has one.
struct CharacterProgressPair {
    Ref<Character> character;
    CharacterRow characterProgress;
};

/// Joins the playable fish with their stored rows, claims and activates them, and owns the experience curve.
class CharacterManager : public Service<CharacterManager> {
public:
    static inline Event<Character&> OnCharacterActivated;
    static inline Event<Character&> OnCharacterClaimed;
    /// The rows were read anew: whoever keeps one must ask for it again.
    static inline Event<> OnCharactersLoaded;

    /// Counts the claimed characters.
    Ref<Achievement> char10;
    /// Every playable fish, in display order; the first is active while no other is.
    std::vector<Ref<Character>> characters;
    /// Counts the characters with all their passive points.
    Ref<Achievement> maxLevel;

    /// One pair for each of `characters`, in their order.
    const std::vector<CharacterProgressPair>& CharacterProgressMap() const { return characterProgressMap; }
    const std::vector<CharacterProgressPair>& LoadCharacters();
    /// The stored rows were replaced from the cloud.
    void OnLoadComplete() { LoadCharacters(); }

    /// The total experience at which a fish reaches `level`.
    static float CalculateLevelExperience(int level);
    /// The curve's own sequence: 0, 1, 144, 233, 377...
    static float Fibonacci(int n);

    // These three throw std::out_of_range for a character that is not one of `characters`.

    /// `activate` marks its row active without touching the others.
    void ClaimCharacter(Character& character, bool activate);
    /// Makes it the only active one; does nothing without a row.
    void ActivateCharacter(Character& character);
    /// Gives it a row that is not claimed.
    void UnlockCharacter(Character& character);

    Character& GetActiveCharacter() const;
    Ref<Character> GetClaimedCharacterByKey(const std::string& key) const;
    /// Null for an unknown key; good until the next load.
    const CharacterProgressPair* GetCharacterProgressPairByKey(const std::string& key) const;
    bool HasCharacter(const std::string& key) const;

    static void Describe(Schema<CharacterManager>& type);

private:
    void Validate() const override;
    void OnServiceWake() override;

    CharacterRow& RowOf(const Character& character);

    std::vector<CharacterProgressPair> characterProgressMap;
};

}  // namespace kelvarra
