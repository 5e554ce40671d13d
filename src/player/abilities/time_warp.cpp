/*
 * Slows game time while the user gets a speed bonus, with every change kept in one `Hold` that
 * `Warping` builds for both kinds of user. The player's routine waits until `EndAsPlayer` stops
 * it, a wild creature's until its time is up. Either way the hold goes with the routine, which
 * undoes the changes together.
 */
#include "player/abilities/time_warp.h"

#include <cmath>

#include "core/flow/game_manager.h"
#include "creatures/ai/creature_ai.h"
#include "creatures/ai/creature_behaviour.h"
#include "engine/data/schema.h"
#include "engine/graphics/camera.h"
#include "levels/effects/effect_particle.h"
#include "player/ability_holds.h"
#include "player/player.h"

namespace kelvarra {
namespace {

/// How often a warping wild creature thinks, in game time.
constexpr float kWarpedActionTime = 0.1f;

}  // namespace

KV_REGISTER(TimeWarp, Ability);

void TimeWarp::Describe(Schema<TimeWarp>& type) {
    type.Field("slowDuration", &TimeWarp::slowDuration).AtLeast(0);
    // Zero is shut out because `Warping` divides by this value.
    type.Field("slowEffect", &TimeWarp::slowEffect).Above(0).AtMost(1);
}

void TimeWarp::UseAsPlayer(Player& player) const {
    Play(player, Heard::OnUser, sfx);
    // A second use during a warp plays the sound but starts nothing, so the slowdown and the bonus
    // do not pile up.
    if (!IsRunningOn(player)) Run(player, Warp(player, Warping(player)));
}

void TimeWarp::EndAsPlayer(Player& player) const {
    EndAudibly(player);
}

void TimeWarp::UseAsCreature(CreatureAI& ai) const {
    Play(ai, Heard::OnUser, sfx);
    Run(ai, TimedWarp(ai));
}

Hold TimeWarp::Warping(Creature& user) const {
    // Its own speed grows as the sea slows, so that it keeps its pace and more.
    const int boost = static_cast<int>(std::trunc(static_cast<float>(user.movementSpeed.GetValue()) / slowEffect));
    // The bonus is cut to a whole number: a speed of 7 at a `slowEffect` of 0.4 comes to 17.5 and
    // gives 17.
    Hold warp = SlowMotion(slowEffect) + Playing(user.ps) + SpeedBonus(user, boost);
    if (effect) {
        // The undo below keeps its own copy of this key, so it removes the system under the name
        // it was added by.
        const std::string key = effect->cgName.empty() ? effect->Object().Name() : effect->cgName;
        user.AddParticleSystem(key, effect->StartEffect(user.Position(), user.Object()));
        warp += Hold::Undoing(user, [&user, key] { user.RemoveParticleSystem(key); });
    }
    return warp;
}

Routine TimeWarp::Warp(Ref<Creature>, Hold during) const {
    // As a local, the hold is destroyed when the routine's body ends; a parameter would last until
    // the whole frame is freed.
    const Hold warp = std::move(during);
    co_await UntilStopped();
}

Routine TimeWarp::TimedWarp(Ref<CreatureAI> ai) const {
    Hold warp = Warping(*ai);
    if (const Ref<Camera> camera = Camera::Main()) warp += Hold::Field(*camera, &Camera::fullScreenPass, true);
    if (ai->activeBehavior) {
        warp += Hold::Field(*ai->activeBehavior, &CreatureBehaviour::actionTime, kWarpedActionTime);
    }
    co_await Wait(slowDuration);
}

}  // namespace kelvarra
