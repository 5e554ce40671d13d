#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/saves/progress.h"
#include "engine/data/asset.h"
#include "engine/graphics/sprite.h"

namespace kelvarra {

class Character;
class Level;

/// A number of one kind of creature to defeat.
class ChallengeObjective : public Asset {
public:
    Sprite icon;
    /// The key of the creatures that count.
    std::string targetKey;
    int value = 1;

    static void Describe(Schema<ChallengeObjective>& type);
};

/// A character's timed hunt in one level. Its stored row is keyed by the asset's name.
class Challenge : public Asset {
public:
    Ref<Level> level;
    /// In seconds.
    float timeLimit = 0;
    bool isHardmode = false;
    int passivesRequired = 5;
    std::vector<Ref<ChallengeObjective>> objectives;

    /// The character's activated challenge, if it is for the difficulty in force and no friend swims along.
    static Ref<Challenge> GetActivePlayerChallenge(const Character& character);

    std::optional<ChallengeProgress> GetChallengeProgress() const;
    bool IsCompleted() const;
    /// In `Adapt`.
    int GetAttemptPrice() const;
    /// Takes that price, or says that it is lacking and returns false.
    bool PayAttempt() const;

    /// Makes its row; does nothing if it has one.
    void Activate(const Character& character) const;
    // These two do nothing without a row.
    void Complete(const Character& character) const;
    void Claim(int difficultyLevel) const;

    static void Describe(Schema<Challenge>& type);

private:
    void OnLoaded() override;
};

}  // namespace kelvarra
