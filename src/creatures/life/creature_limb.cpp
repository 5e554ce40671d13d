/*
 * Forwards hits to the body, so the limb's own life, armour and damage interval play no part.
 */
#include "creatures/life/creature_limb.h"

#include "creatures/life/creature_life.h"
#include "engine/data/schema.h"

namespace kelvarra {

KV_REGISTER(CreatureLimb, Destructible);

void CreatureLimb::Describe(Schema<CreatureLimb>& type) {
    type.Field("creatureLife", &CreatureLimb::creatureLife).Required();
}

bool CreatureLimb::TakeDamage(Attack& attack, bool ignoreArmor, float addedDmg, bool triggerRecentlyDamaged) {
    // Refused when the body is gone; otherwise the body's answer is returned.
    return creatureLife && creatureLife->TakeDamage(attack, ignoreArmor, addedDmg, triggerRecentlyDamaged);
}

}  // namespace kelvarra
