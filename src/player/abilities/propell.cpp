/*
 * Drives the user along its facing with repeated impulses. Each entry point gathers the Holds that
 * suit its kind of user, then moves them into Jet, which keeps them until the thrust ends. The
 * sound, particles and spin attack thus stop together with the push.
 */
#include "player/abilities/propell.h"

#include "creatures/ai/creature_ai.h"
#include "creatures/ai/creature_behaviour.h"
#include "creatures/attacks/bite_attack.h"
#include "creatures/creature_action.h"
#include "engine/audio/audio_source.h"
#include "engine/data/schema.h"
#include "engine/physics/rigid_body.h"
#include "player/ability_holds.h"
#include "player/player.h"

namespace kelvarra {

KV_REGISTER(Propell, Ability);

void Propell::Describe(Schema<Propell>& type) {
    type.Field("duration", &Propell::duration).AtLeast(0);
    type.Field("speed", &Propell::speed);
    type.Field("loopingSfx", &Propell::loopingSfx);
    type.Field("useSpin", &Propell::useSpin);
    type.Field("aiAvoidTarget", &Propell::aiAvoidTarget);
}

void Propell::UseAsPlayer(Player& player) const {
    Hold during = Playing(player.propell) + Posing(player, "Propell") + Looping(player);
    if (useSpin && player.spinAttack) during += Hold::Active(player.spinAttack->Object());
    ShowEffect(player.Position(), player.Object().Rotation());
    Play(player, Heard::OnUser, sfx);
    Run(player, Jet(player, std::move(during), false));
}

void Propell::UseAsCreature(CreatureAI& ai) const {
    Hold during = Playing(ai.ps);
    // The behaviour's own setting is overridden for the length of the jet, whether aiAvoidTarget
    // is true or false.
    if (ai.activeBehavior) during += Hold::Field(*ai.activeBehavior, &CreatureBehaviour::avoidTarget, aiAvoidTarget);
    if (useSpin && ai.spinAttack) during += Hold::Active(ai.spinAttack->Object());
    ShowEffect(ai.Position(), ai.Object().Rotation());
    Play(ai, Heard::OnUser, sfx);
    Run(ai, Jet(ai, std::move(during), useSpin));
}

Hold Propell::Looping(Creature& user) const {
    const Ref<AudioSource> source = user.audioSource;
    // An empty Hold adds nothing to the sum, so the caller needs no test of its own.
    if (!loopingSfx || !source) return {};
    return Hold(
        *source, "clip",
        [source, clip = sfx] {
            source->clip = clip;
            source->loop = true;
            source->Play();
        },
        [source] {
            source->Stop();
            source->loop = false;
        });
}

Routine Propell::Jet(Ref<Creature> user, Hold during, bool spins) const {
    // A local is released as soon as the body finishes, whereas a parameter lives as long as the
    // coroutine's frame.
    const Hold thrust = std::move(during);
    // A duration of 0 gives no push at all.
    for (float elapsed = 0; elapsed < duration; elapsed += CreatureAction::speedTick) {
        RigidBody& body = *user->cRigidBody2D;
        if (spins) body.AddTorque(speed);
        // Scaling by mass gives light and heavy fish the same gain: at speed 80, a mass of 2 gets
        // an impulse of 160, which is still 80 of velocity.
        body.AddImpulse(user->Object().Right() * body.Mass() * speed);
        co_await Wait(CreatureAction::speedTick);
    }
}

}  // namespace kelvarra
