/*
 * Gives the player's fish one of two moves, chosen in `Use` when the ability is used. If the
 * marked creature is near and in plain line, the fish is put on top of it and damages it;
 * otherwise the fish dashes, and a bite on the way goes through `Mark`, which stores the creature
 * as the player's target for a later use. Either way the fish is invulnerable for `kUseSeconds`.
 */
#include "player/abilities/tag.h"

#include "creatures/attacks/bite_attack.h"
#include "creatures/creature_action.h"
#include "creatures/life/creature_life.h"
#include "engine/data/schema.h"
#include "engine/physics/physics.h"
#include "levels/effects/effect_particle.h"
#include "player/ability_holds.h"
#include "player/player.h"

namespace kelvarra {
namespace {

constexpr float kUseSeconds = 0.5f;
/// How wide its trail streams, for each unit of its size.
constexpr float kStreakWidth = 5;

}  // namespace

KV_REGISTER(Tag, Ability);

void Tag::Describe(Schema<Tag>& type) {
    type.Field("maxDistance", &Tag::maxDistance).AtLeast(0);
    type.Field("speedMultiplier", &Tag::speedMultiplier);
    type.Field("damageType", &Tag::damageType);
    type.Field("attackEffect", &Tag::attackEffect);
}

void Tag::SetTarget(Attack&, Destructible& destructible) {
    Mark(destructible);
}

void Tag::Mark(Destructible& destructible) {
    const Ref<CreatureLife> creature = Ref(destructible).As<CreatureLife>();
    // Bitten things that are not creatures leave the present target as it is.
    if (creature && Player::currentPlayer) Player::currentPlayer->SetTarget(*creature);
}

void Tag::UseAsPlayer(Player& player) const {
    player.Animate("Dash");
    Run(player, Use(player));
}

bool Tag::IsWithinReach(const Player& player, const CreatureLife& target) const {
    // A jump through a wall would let the fish past the level's gates.
    const LayerMask walls = LayerMask::Of({"Obstacle"});
    // The distance must be strictly smaller: at a `maxDistance` of 10, a target exactly 10 away
    // gets the dash. The line is cast only once the distance has passed.
    return glm::distance(player.Position(), target.Position()) < maxDistance &&
           !Physics::Linecast(player.Position(), target.Position(), walls);
}

Routine Tag::Use(Ref<Player> player) const {
    // Taken ahead of the choice, so it covers the jump and the dash alike.
    const Hold bite = SizeBlindBite(*player, damageType);
    const Ref<CreatureLife> target = player->GetTarget();
    // `HasTarget` has to come first, because the reach test dereferences the target.
    if (player->HasTarget() && IsWithinReach(*player, *target)) {
        // Held before the move, so the fish is already invulnerable as it arrives.
        const Hold flashing = Streaking(*player, kStreakWidth) + Invulnerable(*player);
        player->Object().SetPosition(target->Position());
        if (attackEffect) attackEffect->StartEffect(target->Position());
        if (player->biteAttack) target->TakeDamage(*player->biteAttack);
        Play(*player, Heard::Globally, sfx);
        co_await Wait(kUseSeconds);
    } else {
        // This hold ends with the routine, so it turns bites into marks only for the time of the
        // dash.
        const Hold marking = OnBite(*player, &Tag::Mark) + Invulnerable(*player);
        CreatureAction::DashForward(*player, speedMultiplier);
        ShowEffect(player->Position(), player->Object().Rotation());
        Play(*player, Heard::Globally, chargeSfx);
        co_await Wait(kUseSeconds);
    }
}

}  // namespace kelvarra
