#include "player/abilities/snipe.h"

#include <cmath>

#include "creatures/ai/creature_ai.h"
#include "creatures/attacks/bite_attack.h"
#include "engine/data/schema.h"
#include "engine/graphics/lines/line_renderer.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics.h"
#include "player/ability_holds.h"
#include "player/player.h"

namespace kelvarra {
namespace {

/// How far a beam goes that nothing stops.
constexpr float kBeamLength = 555;
constexpr float kBeamSeconds = 0.1f;

}  // namespace

KV_REGISTER(Snipe, Ability);

void Snipe::Describe(Schema<Snipe>& type) {
    type.Field("width", &Snipe::width).Above(0);
    type.Field("slowEffect", &Snipe::slowEffect).Above(0);
    type.Field("targetMasks", &Snipe::targetMasks);
}

bool Snipe::IsActive(Ref<CreatureAI> ai) const {
    return ai && IsRunningOn(*ai);
}

void Snipe::UseAsPlayer(Player& player) const {
    Run(player, PlayerAim(player));
}

void Snipe::UseAsCreature(CreatureAI& ai) const {
    Run(ai, CreatureAim(ai));
}

Routine Snipe::PlayerAim(Ref<Player> player) const {
    Hold aiming = Posing(*player, "Charge") + Hold::Active(player->skillObject) + SlowMotion(slowEffect);
    if (player->skillObject) aiming += InView(*player->skillObject);
    Play(*player, Heard::OnUser, chargeSfx);
    co_await UntilStopped();
}

Routine Snipe::CreatureAim(Ref<CreatureAI> ai) const {
    {
        const Hold aiming = Posing(*ai, "Charge") + ai->HoldActions();
        Play(*ai, Heard::OnUser, chargeSfx);
        co_await Wait(toggleCooldown);
    }
    Fire(*ai);
}

void Snipe::EndAsPlayer(Player& player) const {
    Shoot(player);
}

void Snipe::EndAsCreature(CreatureAI& ai) const {
    Shoot(ai);
}

void Snipe::Shoot(Creature& user) const {
    // A fish that was switched out meanwhile has stopped aiming, and does not fire.
    if (!IsRunningOn(user)) return;
    StopOn(user);
    Fire(user);
}

void Snipe::Fire(Creature& user) const {
    user.Animate("Attack");
    Play(user, Heard::OnUser, sfx);
    const Vec2 mouth = user.Mouth();
    const auto hit = Physics::Raycast(mouth, user.Object().Right(), kBeamLength, targetMasks);
    const float length = hit ? hit->distance : kBeamLength;
    if (user.spinAttack) {
        // The beam's box is laid out in the fish's own units, so that it ends where the ray did at any size.
        SceneObject& beam = user.spinAttack->Object();
        const float local = length / std::abs(user.Object().LocalScale().x);
        if (const Ref<BoxCollider> box = beam.Find<BoxCollider>()) {
            box->SetBox({local * 0.5f, width}, {local * 0.25f, 0});
        }
        if (const Ref<LineRenderer> ray = beam.Find<LineRenderer>()) ray->SetPoints({{0, 0}, {local * 0.5f, 0}});
        // Not one of its uses: the shot is over, and the creature may take aim again.
        user.StartRoutine(Beam(user));
    }
    ShowEffect(mouth, user.Object().Rotation());
}

Routine Snipe::Beam(Ref<Creature> user) const {
    const Hold firing = Hold::Active(user->spinAttack->Object());
    co_await Wait(kBeamSeconds);
}

}  // namespace kelvarra
