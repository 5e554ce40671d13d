#include "player/abilities/electric_charge.h"

#include "creatures/ai/creature_ai.h"
#include "engine/data/schema.h"
#include "engine/graphics/particles/particle_emitter.h"
#include "levels/effects/effect_particle.h"
#include "player/ability_holds.h"
#include "player/player.h"

namespace kelvarra {

KV_REGISTER(ElectricCharge, Ability);

void ElectricCharge::Describe(Schema<ElectricCharge>& type) {
    type.Field("duration", &ElectricCharge::duration).AtLeast(0);
    type.Field("speedMultiplier", &ElectricCharge::speedMultiplier);
    type.Field("releaseSFX", &ElectricCharge::releaseSFX);
    type.Field("lightningEffect", &ElectricCharge::lightningEffect);
}

void ElectricCharge::UseAsPlayer(Player& player) const {
    Run(player, Charge(player, true));
}

void ElectricCharge::UseAsCreature(CreatureAI& ai) const {
    Run(ai, Charge(ai, false));
}

void ElectricCharge::EndAsPlayer(Player& player) const {
    Discharge(player);
}

void ElectricCharge::EndAsCreature(CreatureAI& ai) const {
    Discharge(ai);
}

Routine ElectricCharge::Charge(Ref<Creature> user, bool keepsLightning) const {
    const Hold ramming = Ramming(*user);
    // The player's fish keeps its lightning among its particle systems, so that a discharge takes it; a wild creature's
    // is its own.
    Hold lightning;
    if (keepsLightning) {
        lightning = Following(*user, lightningEffect);
    } else if (lightningEffect) {
        lightning = Playing(lightningEffect->StartEffect(user->Position(), user->Object()));
    }
    Play(*user, Heard::Globally, sfx);
    // A discharge may have taken it already, and then this takes nothing.
    const Hold faster = SpeedModifier(*user, SpeedChange());
    ShowEffect(user->Position());
    co_await Wait(duration);
    Play(*user, Heard::Globally, releaseSFX);
}

void ElectricCharge::Discharge(Creature& user) const {
    user.movementSpeed.RemoveModifier(SpeedChange());
    user.RemoveAllParticleSystems();
}

}  // namespace kelvarra
