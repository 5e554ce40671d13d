/*
 * Tests whether a blast's user can still strike, and deals the blast's damage and push.
 */
#include "player/blast.h"

#include "creatures/attacks/area.h"
#include "creatures/attacks/bite_attack.h"
#include "creatures/creature.h"

namespace kelvarra::Blast {

bool CanStrike(const Ref<Creature>& user) {
    return user && user->Object().IsActive() && user->biteAttack;
}

// Without a bite nothing is hurt, but bodies are still thrown back.
void Smash(Creature& user, const Area& area, bool ignoreArmor) {
    if (user.biteAttack) area.Hit(*user.biteAttack, ignoreArmor, user.biteAttack->damage);
    area.KnockBack(kKnockBack);
}

}  // namespace kelvarra::Blast
