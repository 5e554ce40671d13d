#pragma once

#include "creatures/behaviours/ability_seeking.h"

namespace kelvarra {

/// Cruises with eyes for the player's fish alone, whatever its size.
class SharkIdle : public CreatureBehaviour {
public:
    /// A shark that is already on a chase keeps its target.
    virtual void OnAttacked(Attack& attack);

    static void Describe(Schema<SharkIdle>& type);

protected:
    void BehaviorAction() override;
};

/// Runs its target down in wide passes.
class SharkSeeking : public SweepingSeeking {
public:
    void OnAttacked(Attack& attack) { SeekOwner(attack); }

    static void Describe(Schema<SharkSeeking>& type);

private:
    void Act(Vec2 target) override;
};

}  // namespace kelvarra
