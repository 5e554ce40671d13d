/*
 * Slows its user, waits out a charge, then strikes around it in a counted series of blasts. Both
 * kinds of user share Blast, whose Holds carry the slowdown and the effect that follows the fish.
 * End stops that routine early and then clears the user's particle systems.
 */
#include "player/abilities/lightning_blast.h"

#include <cmath>

#include "creatures/ai/creature_ai.h"
#include "creatures/attacks/area.h"
#include "creatures/attacks/bite_attack.h"
#include "engine/data/schema.h"
#include "levels/effects/effect_particle.h"
#include "player/ability_holds.h"
#include "player/player.h"

namespace kelvarra {
namespace {

constexpr float kBetweenBlasts = 1;
/// How far its reach grows with each unit of the user's scale.
constexpr float kReachPerScale = 2;

}  // namespace

KV_REGISTER(LightningBlast, Ability);

void LightningBlast::Describe(Schema<LightningBlast>& type) {
    type.Field("radius", &LightningBlast::radius).AtLeast(0);
    type.Field("chargeSFX", &LightningBlast::chargeSFX);
    type.Field("targetMasks", &LightningBlast::targetMasks);
    type.Field("chargeUpTime", &LightningBlast::chargeUpTime).AtLeast(0);
    type.Field("speedDecrease", &LightningBlast::speedDecrease);
    type.Field("blastCount", &LightningBlast::blastCount).AtLeast(0);
    type.Field("chargeVFX", &LightningBlast::chargeVFX);
    type.Field("blastVFX", &LightningBlast::blastVFX);
}

void LightningBlast::UseAsPlayer(Player& player) const {
    Run(player, Blast(player));
}

void LightningBlast::UseAsCreature(CreatureAI& ai) const {
    Run(ai, Blast(ai));
}

void LightningBlast::EndAsPlayer(Player& player) const {
    End(player);
}

void LightningBlast::EndAsCreature(CreatureAI& ai) const {
    End(ai);
}

Routine LightningBlast::Blast(Ref<Creature> user) const {
    Play(*user, Heard::OnUser, chargeSFX);
    const Hold slowed = SpeedModifier(*user, static_cast<int>(speedDecrease));
    // The name is read only when chargeVFX is set, as there is no object to ask otherwise.
    Hold glow = Following(*user, chargeVFX, chargeVFX ? chargeVFX->Object().Name() : "");
    co_await Wait(chargeUpTime);

    // Taking over the same Hold swaps the charge effect for the blast effect, while the slowdown
    // runs on.
    glow = Following(*user, blastVFX);
    for (int blast = 0; blast < blastCount; ++blast) {
        // Measured afresh for each blast, so growth counts. A radius of 3 and an x scale of -1.5
        // give 3 + 1.5 * 2 = 6; without the absolute value, a negative scale would shorten the
        // reach.
        const float reach = radius + std::abs(user->Object().LocalScale().x) * kReachPerScale;
        if (user->biteAttack) Area(user->Position(), reach, targetMasks).HitCreatures(*user->biteAttack);
        ShowReach(user->Position(), reach);
        Play(*user, Heard::OnUser, sfx);
        // The last blast is followed by this wait too, so three blasts keep the user slowed for
        // chargeUpTime plus 3.
        co_await Wait(kBetweenBlasts);
    }
}

void LightningBlast::End(Creature& user) const {
    StopOn(user);
    user.RemoveAllParticleSystems();
}

}  // namespace kelvarra
