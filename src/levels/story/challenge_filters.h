#pragma once

#include "engine/scene/component.h"

namespace kelvarra {

class Character;

/// Removes its object for good, depending on whether the level is played as a character's challenge. It hears the
/// challenge display's verdict once that has loaded, or takes it at once if it comes to life later.
class ChallengeFilter : public Component {
public:
    /// Only this fish's challenges count; empty for anyone's.
    Ref<Character> character;

    void OnChallengeLoaded(bool hasChallenge);

    static void Describe(Schema<ChallengeFilter>& type);

private:
    void OnWake() override;
    void OnEnable() override;
    virtual bool Stays(bool inChallenge) const = 0;
};

class DisplayOnChallenge : public ChallengeFilter {
private:
    bool Stays(bool inChallenge) const override { return inChallenge; }
};

class HideOnChallenge : public ChallengeFilter {
private:
    bool Stays(bool inChallenge) const override { return !inChallenge; }
};

}  // namespace kelvarra
