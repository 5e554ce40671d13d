#pragma once

#include "creatures/life/destructible.h"

namespace kelvarra {

class CreatureLife;

/// A part of a large creature that passes its hits on to the body.
class CreatureLimb : public Destructible {
public:
    Ref<CreatureLife> creatureLife;

    bool TakeDamage(Attack& attack, bool ignoreArmor = false, float addedDmg = 0,
                    bool triggerRecentlyDamaged = true) override;

    static void Describe(Schema<CreatureLimb>& type);

private:
    void DamageTaken(Attack&) override {}
};

}  // namespace kelvarra
