/*
 * Draws creatures towards its user in pulses. Both entry points go through Start, which plays the
 * sound and runs Glow. Glow keeps the lamp lit throughout, and on each pulse searches the area
 * again, turning, pulling and stunning what it finds.
 */
#include "player/abilities/lure.h"

#include "creatures/ai/creature_ai.h"
#include "creatures/attacks/area.h"
#include "creatures/creature_action.h"
#include "engine/data/schema.h"
#include "engine/graphics/particles/particle_emitter.h"
#include "engine/physics/rigid_body.h"
#include "engine/random.h"
#include "levels/effects/following_effects.h"
#include "player/ability_holds.h"
#include "player/player.h"

namespace kelvarra {
namespace {

constexpr float kPulse = 1;

}  // namespace

KV_REGISTER(Lure, Ability);

void Lure::Describe(Schema<Lure>& type) {
    type.Field("moveTowardsSpeed", &Lure::moveTowardsSpeed);
    type.Field("viewRadius", &Lure::viewRadius).AtLeast(0);
    type.Field("stunEffect", &Lure::stunEffect);
    type.Field("targetMasks", &Lure::targetMasks);
}

void Lure::UseAsPlayer(Player& player) const {
    Start(player);
}

void Lure::UseAsCreature(CreatureAI& ai) const {
    Start(ai);
}

void Lure::Start(Creature& user) const {
    Play(user, Heard::Globally, sfx);
    Run(user, Glow(user));
}

Routine Lure::Glow(Ref<Creature> user) const {
    const Hold lamp = Playing(user->ps);
    // A pulse starts while its time is below toggleCooldown: 2.5 gives pulses at 0, 1 and 2, and
    // the glow ends at 3.
    for (float pulse = 0; toggleCooldown > pulse; pulse += kPulse) {
        const Vec2 lampAt = user->ps ? user->ps->Position() : user->Position();
        ShowReach(lampAt, viewRadius);
        // Each pulse lets go of what it caught, and catches again what is still near.
        Hold spellbound;
        for (const Ref<Creature>& prey : Area(user->Position(), viewRadius, targetMasks).With<Creature>()) {
            // The search is centred on the user, which may therefore find itself.
            if (prey == user) continue;
            CreatureAction::RotateTo(*prey, lampAt);
            RigidBody& body = *prey->cRigidBody2D;
            // The offset is not normalised, so prey twice as far away is pulled twice as hard. For
            // a mass of 3 and a speed of 100, the random factor lies between 100 and 300.
            body.AddForce((user->Position() - prey->Position()) *
                          Random::Game().Float(moveTowardsSpeed, moveTowardsSpeed * body.Mass()));
            if (prey.As<CreatureAI>()) spellbound += Stunned(*prey, stunEffect);
        }
        co_await Wait(kPulse);
    }
}

}  // namespace kelvarra
