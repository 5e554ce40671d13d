/*
 * Notes the creatures around the player once, then jumps to them one at a time, nearest first,
 * with a pause after each jump. Places and creatures sit in two lists that share an index, so an
 * entry has to leave both together. Creatures that come near later are not considered, and one
 * that swims off is still jumped at where it was first seen.
 */
#include "player/abilities/blink.h"

#include <algorithm>

#include "core/util/comparator.h"
#include "creatures/attacks/area.h"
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

constexpr float kBetweenJumps = 0.3f;
/// How wide its trail streams, for each unit of its size.
constexpr float kStreakWidth = 10;

}  // namespace

KV_REGISTER(Blink, Ability);

void Blink::Describe(Schema<Blink>& type) {
    type.Field("aoeRadius", &Blink::aoeRadius).AtLeast(0);
    type.Field("teleportCount", &Blink::teleportCount).AtLeast(0);
    type.Field("speedMultiplier", &Blink::speedMultiplier);
    type.Field("attackLayerMask", &Blink::attackLayerMask);
    type.Field("obstacleLayerMask", &Blink::obstacleLayerMask);
    type.Field("attackEffect", &Blink::attackEffect);
}

void Blink::UseAsPlayer(Player& player) const {
    player.Animate("Dash");
    Run(player, Jumps(player));
}

Routine Blink::Jumps(Ref<Player> player) const {
    // Each creature where it was when the blink began.
    std::vector<Vec2> positions;
    std::vector<Ref<CreatureLife>> lives;
    for (const Ref<CreatureLife>& life : Area(player->Position(), aoeRadius, attackLayerMask).With<CreatureLife>()) {
        positions.push_back(life->Position());
        lives.push_back(life);
    }
    if (lives.empty()) {
        CreatureAction::DashForward(*player, speedMultiplier);
        ShowEffect(player->Position());
        Play(*player, Heard::Globally, chargeSfx);
        co_return;
    }

    // Distances and sight lines are all taken from here, not from the last landing place.
    const Vec2 start = player->Position();
    const Hold flashing = Streaking(*player, kStreakWidth) + Invulnerable(*player);
    for (int jump = 0; jump < teleportCount && !lives.empty(); ++jump) {
        const int chosen = Comparator::NearestOf(start, positions).index;
        const Ref<CreatureLife> prey = lives[chosen];
        // Copied out before its entry is erased.
        const Vec2 at = positions[chosen];
        positions.erase(positions.begin() + chosen);
        lives.erase(lives.begin() + chosen);
        // One that has been eaten meanwhile is passed over, and costs no jump.
        if (!prey) {
            // Undoes the loop's own step. The loop still ends, since the lists have become
            // shorter.
            --jump;
            continue;
        }

        ShowEffect(player->Position());
        // The whole way is looked along, so that no jump passes through a wall.
        const float way = std::max(aoeRadius * 0.5f, glm::distance(start, at));
        // The look reaches at least half the radius: with a radius of 5, prey at distance 1 is
        // checked along 2.5, so a wall at 2 stops the jump although it lies behind the prey.
        if (const auto wall = Physics::Raycast(start, at - start, way, obstacleLayerMask)) {
            // A jump stopped by a wall still counts, and its prey goes unbitten and is not tried
            // again.
            player->Object().SetPosition(wall->point);
            Play(*player, Heard::Globally, chargeSfx);
        } else {
            player->Object().SetPosition(at);
            if (attackEffect) attackEffect->StartEffect(prey->Position());
            // The bite needs no contact; it lands even if the prey has left the spot.
            if (player->biteAttack) prey->TakeDamage(*player->biteAttack);
            Play(*player, Heard::Globally, sfx);
        }
        ShowEffect(player->Position());
        co_await Wait(kBetweenJumps);
    }
    // The hold lasts through this extra pause, so the player stays invulnerable a little after the
    // last jump. Two jumps take 0.9 seconds in all.
    co_await Wait(kBetweenJumps);
}

}  // namespace kelvarra
