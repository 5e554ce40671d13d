#include "playtest/pilot/ability_use.h"

#include "creatures/attacks/grab_attack.h"
#include "creatures/life/creature_life.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"
#include "engine/ui/interface.h"
#include "engine/ui/touch_button.h"
#include "meta/characters/character.h"
#include "player/ability_cooldown.h"
#include "player/player.h"
#include "ui/hud/controls/ability_gui.h"

namespace kelvarra {
namespace {

/// About as far as a dash carries.
constexpr float kLunge = 16;
constexpr float kWidestAim = 25;
/// A walker leaps when its way leads up more steeply than this.
constexpr float kSteepestWalk = 0.4f;
/// How far ahead of its feet a walker looks for a hazard to leap over, and how far down.
constexpr float kHazardLookAhead = 3;
constexpr float kWalkerFall = 16;
/// How far a claw's lunge carries it.
constexpr float kClawLunge = 3;

bool IsHunted(const Player& fish, const Senses& senses) {
    return std::ranges::any_of(senses.Threats(), [&](const Threat& threat) {
        return threat.object && glm::distance(threat.object->Position(), fish.Position()) < kLunge / 2 + threat.radius;
    });
}

/// Most abilities throw the fish forward, so none is used with trouble straight ahead.
bool IsWayFree(const Player& fish, const Intent& intent, const Senses& senses) {
    return std::ranges::none_of(senses.Threats(), [&](const Threat& threat) {
        if (!threat.object || (intent.prey && threat.object->IsWithin(*intent.prey))) return false;
        const Vec2 offset = threat.object->Position() + threat.offset - fish.Position();
        const float ahead = std::clamp(glm::dot(offset, intent.heading), 0.f, 1.5f * kLunge);
        return ahead > 0 && glm::distance(offset, intent.heading * ahead) < threat.radius + 2 * senses.Radius();
    });
}

bool WouldHelp(const Player& fish, const Intent& intent, const Senses& senses, const Chart& chart) {
    if (intent.heading == Vec2(0) || AngleBetween(fish.Object().Right(), intent.heading) > kWidestAim) return false;
    if (!IsWayFree(fish, intent, senses)) return false;
    if (intent.prey) {
        const auto [center, extent] = Senses::Extent(*intent.prey);
        const Vec2 offset = center - fish.Mouth();
        if (glm::length(offset) < kLunge + extent) return AngleBetween(offset, intent.heading) < kWidestAim;
    }
    const bool isHunted = IsHunted(fish, senses);
    const Vec2 landing = fish.Position() + intent.heading * 1.5f * kLunge;
    return (isHunted || intent.isHurrying) && chart.RoomAt(landing) > senses.Radius() &&
           chart.IsClear(fish.Position(), landing, senses.Radius());
}

/// Whether the next step of a walker would take it down into a hazard.
bool StepsIntoHazard(const Player& fish, const Intent& intent, const Senses& senses, const Chart& chart) {
    const Vec2 step(intent.heading.x < 0 ? -(kHazardLookAhead + senses.Radius()) : kHazardLookAhead + senses.Radius(),
                    0);
    return WouldSinkIntoHazard(fish, fish.Position() + step, senses, chart);
}

/// A fish that walks goes up, leaves what it clings to, or clears a hazard only by its first ability; one that aims it
/// also dives by it, where another would sink.
bool NeedsItsWayAbout(const Player& fish, const Intent& intent, const Senses& senses, const Chart& chart) {
    if (fish.character->canSwim || intent.heading == Vec2(0)) return false;
    const float steepness = fish.aimIndicator ? std::abs(intent.heading.y) : intent.heading.y;
    return fish.cRigidBody2D->kinematic || steepness > kSteepestWalk || StepsIntoHazard(fish, intent, senses, chart);
}

std::optional<Vec2> ButtonOf(std::optional<StatType> only) {
    for (const Ref<AbilityCooldown>& slot : World::FindAll<AbilityCooldown>()) {
        if (!slot->IsActive() || slot->IsToggledOn() || !slot->HasCharge()) continue;
        if (only && slot->type != *only) continue;
        const Interface::Reach reach = Interface::ReachOf(slot->abilityGui->touchButton->Object());
        if (reach.screenPoint) return reach.screenPoint;
    }
    return std::nullopt;
}

/// The wild creature whose jaws those are, if a claw could hold it.
Ref<RigidBody> HunterOf(const Threat& threat) {
    const Ref<RigidBody> hunter = threat.object ? threat.object->FindInParents<RigidBody>() : nullptr;
    return hunter && !hunter->kinematic && hunter->Find<CreatureLife>() ? hunter : nullptr;
}

bool IsInClawsReach(const Player& fish, const SceneObject& object) {
    const Ref<CircleCollider> claw = fish.grabAttack->Find<CircleCollider>();
    const Ref<Collider> body = object.FindInChildren<Collider>();
    if (!claw || !body) return false;
    const float reach = claw->Radius() * std::abs(fish.Object().Scale().y) + kClawLunge;
    const Bounds bounds = body->WorldBounds();
    const Vec2 tip = fish.grabAttack->Object().Position();
    return glm::distance(glm::clamp(tip, bounds.min, bounds.max), tip) < reach;
}

/// A walker with a claw lunges at its prey, or at a hunter that it cannot outrun, as soon as the claw can reach it,
/// wherever its way leads: what the claw holds cannot bite, and it is chewed all the while.
bool ShouldGrab(const Player& fish, const Intent& intent, const Senses& senses) {
    if (fish.character->canSwim || !fish.grabAttack) return false;
    if (intent.prey && IsInClawsReach(fish, *intent.prey)) return true;
    return std::ranges::any_of(senses.Threats(), [&](const Threat& threat) {
        const Ref<RigidBody> hunter = HunterOf(threat);
        return hunter && IsInClawsReach(fish, hunter->Object());
    });
}

}  // namespace

bool WouldSinkIntoHazard(const Player& fish, Vec2 point, const Senses& senses, const Chart& chart) {
    return !fish.character->canSwim && chart.IsAboveHazard(point, senses.Radius(), kWalkerFall);
}

bool IsAbilityReady() {
    return ButtonOf(std::nullopt).has_value();
}

std::optional<Vec2> ClawToUse(const Player& fish, const Intent& intent, const Senses& senses) {
    return ShouldGrab(fish, intent, senses) ? ButtonOf(StatType::Secondary) : std::nullopt;
}

std::optional<Vec2> AbilityToUse(const Player& fish, const Intent& intent, const Senses& senses, const Chart& chart) {
    if (const auto claw = ClawToUse(fish, intent, senses)) return claw;
    if (NeedsItsWayAbout(fish, intent, senses, chart)) return ButtonOf(StatType::Primary);
    if (!WouldHelp(fish, intent, senses, chart)) return std::nullopt;
    return ButtonOf(std::nullopt);
}

}  // namespace kelvarra
