/*
 * Pulls bodies in a cone before the user towards its skill object, in steps, for as long as the
 * duration lasts and that object stays active. The Drain routine switches the object on itself and
 * holds it, so switching it off from elsewhere ends the pulling early. At each step the targets
 * are looked up again and the user is pushed forward.
 */
#include "player/abilities/consume.h"

#include <algorithm>
#include <cmath>

#include "creatures/ai/creature_ai.h"
#include "creatures/attacks/area.h"
#include "creatures/creature_action.h"
#include "engine/data/schema.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/random.h"
#include "player/ability_holds.h"
#include "player/player.h"

namespace kelvarra {
namespace {

constexpr float kBetweenPulls = 0.3f;

/// The cone reaches further on a bigger fish, by twice its scale.
float addScaleX(const Creature& user) {
    // A negative scale counts by its size.
    return std::abs(user.Object().LocalScale().x) * 2;
}

}  // namespace

KV_REGISTER(Consume, Ability);

void Consume::Describe(Schema<Consume>& type) {
    type.Field("viewRadius", &Consume::viewRadius).AtLeast(0);
    type.Field("viewAngle", &Consume::viewAngle).AtLeast(0);
    type.Field("forcePower", &Consume::forcePower);
    type.Field("duration", &Consume::duration).AtLeast(0);
    type.Field("targetMasks", &Consume::targetMasks);
    type.Field("platformMasks", &Consume::platformMasks);
    type.Field("speed", &Consume::speed);
}

bool Consume::IsActive(Ref<CreatureAI> ai) const {
    // The skill object's state is the sign of use, so this is already true while a wild creature
    // charges.
    return ai && ai->skillObject && ai->skillObject->IsActive();
}

void Consume::UseAsPlayer(Player& player) const {
    Run(player, Drain(player));
}

void Consume::UseAsCreature(CreatureAI& ai) const {
    Run(ai, Drain(ai));
}

void Consume::EndAsPlayer(Player& player) const {
    StopOn(player);
}

Routine Consume::Drain(Ref<Creature> user) const {
    const Hold gaping = Posing(*user, "consuming") + Hold::Active(user->skillObject) + SizeBlindBite(*user);
    // A wild creature waits out a charge first, with its mouth already open; the player starts
    // pulling at once.
    if (const Ref<CreatureAI> ai = user.As<CreatureAI>()) co_await ChargeUpLocked(ai, Heard::OnUser);
    Play(*user, Heard::OnUser, sfx);
    // The mouth serves for showing the reach. Without a skill object the loop below does not run
    // and nothing is pulled.
    const Vec2 throat = user->skillObject ? user->skillObject->Position() : user->Mouth();
    ShowReach(throat, viewRadius + addScaleX(*user));
    // A duration of 1 second gives four pulls, at 0, 0.3, 0.6 and 0.9.
    for (float elapsed = 0; elapsed < duration && user->skillObject && user->skillObject->IsActive();
         elapsed += kBetweenPulls) {
        const Vec2 centre = user->skillObject->Position();
        for (const Ref<RigidBody>& body : GetTargets(*user)) {
            // The offset is not normalised, so distant bodies are pulled harder. With a force of
            // 2, a mass of 3 and a distance of 4, the pull is between 8 and 24.
            body->AddForce((centre - body->Position()) * Random::Game().Float(forcePower, forcePower * body->Mass()));
        }
        CreatureAction::Thrust(*user, static_cast<float>(speed));
        co_await Wait(kBetweenPulls);
    }
}

std::vector<Ref<RigidBody>> Consume::GetTargets(const Creature& user) const {
    // The cone starts at the user's position, while the pull goes to the skill object.
    const Vec2 from = user.Position();
    const Vec2 facing = user.Object().Right();
    // A radius of 4 and a scale of 1.5 reach 7.
    const float reach = viewRadius + addScaleX(user);
    std::vector<Ref<RigidBody>> targets;
    for (const Ref<RigidBody>& body : Area(from, reach, targetMasks).With<RigidBody>()) {
        if (body == user.cRigidBody2D) continue;
        const Vec2 toward = body->Position() - from;
        const float lengths = glm::length(toward) * glm::length(facing);
        // A body on the very same spot counts as straight ahead, which avoids a division by zero.
        // The clamp keeps rounding errors out of acos, which gives no number beyond 1 or -1.
        const float cosine = lengths < 1e-15f ? 1 : std::clamp(glm::dot(toward, facing) / lengths, -1.0f, 1.0f);
        const float angle = glm::degrees(std::acos(cosine));
        // Half the opening lies on either side: at 90 degrees, a body 44 degrees off is taken and
        // one at 45 is not.
        if (angle >= viewAngle / 2) continue;
        // The ray stops at the body, so a wall behind it does not matter.
        if (Physics::Raycast(from, toward, glm::length(toward), platformMasks)) continue;
        targets.push_back(body);
    }
    return targets;
}

}  // namespace kelvarra
