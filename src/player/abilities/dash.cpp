/*
 * Throws the user forward and lets its bite ignore size for a while. Both paths use Lunge for the
 * push: the player's comes at once and PlayerAttack then holds the changes, while a wild creature
 * charges up first and then opens its size-bound bites one after another. The changes live in
 * holds, so they end when released or when the routine does.
 */
#include "player/abilities/dash.h"

#include "core/sound/sound_manager.h"
#include "creatures/ai/creature_ai.h"
#include "creatures/attacks/bite_attack.h"
#include "creatures/creature_action.h"
#include "creatures/life/creature_life.h"
#include "engine/data/schema.h"
#include "engine/physics/rigid_body.h"
#include "levels/effects/effect_particle.h"
#include "player/ability_holds.h"
#include "player/player.h"

namespace kelvarra {
namespace {

/// A fish that sinks dashes harder, by this share of its gravity scale.
constexpr float kGravityShare = 0.2f;

}  // namespace

KV_REGISTER(Dash, Ability);

void Dash::Describe(Schema<Dash>& type) {
    type.Field("speedMultiplier", &Dash::speedMultiplier);
    type.Field("attackDuration", &Dash::attackDuration).AtLeast(0);
    type.Field("stunDuration", &Dash::stunDuration).AtLeast(0);
    type.Field("damageType", &Dash::damageType);
    type.Field("blast", &Dash::blast);
    type.Field("stunSFX", &Dash::stunSFX);
}

void Dash::UseAsPlayer(Player& player) const {
    // With a multiplier of 1 and a gravity scale of 0.5, the strength is 1 + 0.5 * 0.2 = 1.1.
    Lunge(player, speedMultiplier + player.cRigidBody2D->gravityScale * kGravityShare);
    if (blast) blast->StartEffect(player.Mouth(), player.Object().Rotation());
    Run(player, PlayerAttack(player));
    triggerSfx.empty() ? Play(player, Heard::Globally, sfx) : Play(player, Heard::Globally, triggerSfx);
}

void Dash::UseAsCreature(CreatureAI& ai) const {
    Run(ai, CreatureAttack(ai));
}

Routine Dash::PlayerAttack(Ref<Player> player) const {
    const Hold wake = Playing(player->ps);
    // Protection, bite and stun are summed into one hold, so that a single release ends them
    // together. The wake has its own hold because it may last longer.
    Hold attack = Invulnerable(*player) + SizeBlindBite(*player, damageType);
    if (stunDuration > 0) attack += OnBite(*player, [this](Destructible& bitten) { Stun(bitten); });
    co_await Wait(attackDuration);
    // Released by hand because the routine can outlive the attack: during a frenzy the wait below
    // would otherwise keep the fish invulnerable.
    attack.Release();
    // In a frenzy the wake streams on.
    co_await WaitUntil([player] { return !player->hasFrenzy; });
}

Routine Dash::CreatureAttack(Ref<CreatureAI> ai) const {
    co_await ChargeUpLocked(ai, Heard::Globally);
    Lunge(*ai, speedMultiplier);
    Play(*ai, Heard::OnUser, sfx);
    const Hold thrust = Playing(ai->propell);
    // Walks a copy, since the creature's own list may change while the loop waits.
    for (const Ref<Attack>& attack : std::vector(ai->attacks)) {
        const Ref<BiteAttack> bite = attack.As<BiteAttack>();
        if (!bite || !bite->sizeDoesMatter) continue;
        const Hold sizeBlind = Hold::Field(*bite, &BiteAttack::sizeDoesMatter, false);
        // The wait belongs to one bite, so two size-bound bites at 0.5 seconds take turns and the
        // thrust plays for a second.
        co_await Wait(attackDuration);
    }
}

void Dash::Lunge(Creature& user, float strength) const {
    user.Animate("Dash");
    CreatureAction::DashForward(user, strength);
    ShowEffect(user.Position(), user.Object().Rotation());
}

void Dash::Stun(Destructible& bitten) const {
    // Only something with a creature's life can be stunned; whatever else is bitten gets neither
    // the sound nor the stun.
    const Ref<CreatureLife> prey = Ref(bitten).As<CreatureLife>();
    if (!prey) return;
    SoundManager::PlayRandomSfx(stunSFX);
    prey->Stun(stunDuration);
}

}  // namespace kelvarra
