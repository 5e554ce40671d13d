/*
 * Takes a snapshot of the scene for one fish, from which the pilot charts its way and picks its
 * aims. The constructor fills the lists in one go: colliders become terrain, walls, hazards or
 * threats, then lives and currents are gathered. The queries weigh one target against the fish's
 * bite, mass and frenzy at the time of the call, but the lists stay as they were, so a new plan
 * needs a new snapshot.
 */
#include "playtest/pilot/senses.h"

#include "creatures/ai/creature_ai.h"
#include "creatures/ai/spawn_point.h"
#include "creatures/attacks/bite_attack.h"
#include "creatures/hazards/mine_life.h"
#include "creatures/life/creature_limb.h"
#include "creatures/life/obstacle_life.h"
#include "creatures/life/player_life.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/layer_table.h"
#include "engine/scene/world.h"
#include "levels/gimmicks/force_manipulator.h"
#include "levels/gimmicks/interactive_coral.h"
#include "levels/triggers/instant_death_area.h"
#include "levels/walls/quest_wall.h"
#include "player/player.h"
#include "playtest/hands.h"

namespace kelvarra {
namespace {

/// Room round the fish where a level has no walls.
constexpr float kOpenWater = 100;
/// Even a scratch is worth a small swerve.
constexpr float kLeastHarm = 0.1f;
/// What is wider than this is charted, but not swerved round like a disc.
constexpr float kLargestDisc = 9;

// A body that is not kinematic counts even while it rests, a kinematic one only while it has a
// velocity. Without a body a collider is fixed.
bool Moves(const Collider& collider) {
    const Ref<RigidBody> body = collider.Body();
    return body && (!body->kinematic || body->velocity != Vec2(0));
}

}  // namespace

// Keeps a pointer to the hints, which must outlive the snapshot.
Senses::Senses(Player& fish, const Hints& hints)
    : fish_(fish), hints_(&hints), radius_(HalfThickness(fish.Object()) * std::abs(fish.Object().Scale().y)) {
    const LayerMask met = LayerTable::Instance().MetBy(Layer::Named("Player"));
    for (const auto& collider : World::Scene().FindAllInChildren<Collider>()) {
        const SceneObject& object = collider->Object();
        if (!collider->IsRunning() || !met.Contains(object.GetLayer()) || object.IsWithin(fish.Object())) continue;
        SortCollider(collider);
        // What the hints ignore still blocks the way, since it has been sorted already; only its
        // attack goes unnoticed.
        if (!IsIgnored(object)) NoteAttack(collider);
    }
    // A danger named in the hints counts as costing the whole life, whatever attack it has.
    for (const Hints::Danger& danger : hints.avoid) {
        for (const auto& object : ObjectsCalled(danger.name)) {
            if (object->IsActive()) threats_.push_back({object, Vec2(0), danger.distance, 1});
        }
    }
    for (const auto& life : World::Scene().FindAllInChildren<Destructible>()) {
        const SceneObject& object = life->Object();
        if (!life->IsDead() && IsPresent(object) && !object.FindInParents<Player>() && !IsIgnored(object)) {
            lives_.push_back(life);
        }
    }

    for (const auto& current : World::Scene().FindAllInChildren<ForceManipulator>()) {
        const bool isSteady = current->IsRunning() && current->isActive && !current->forceInwards &&
                              current->Object().FindInParents<InteractiveCoral>();
        if (isSteady) {
            obstacles_.streams.push_back(
                {current->Position(), Normalized(current->Object().Up()), current->radius, current->angle});
        }
    }

    // Terrain and a box round the fish make up the area. The middle of the box is rounded to a
    // multiple of 100: with the fish at x = 140 it lies at 100, at 160 it lies at 200.
    for (const auto& terrain : obstacles_.terrain) area_.Include(terrain->WorldBounds());
    // In steps, so that the chart is not drawn anew for every stroke in open water.
    area_.Include(Bounds::Around(glm::round(fish.Position() / kOpenWater) * kOpenWater, Vec2(2 * kOpenWater)));
}

// A name in the hints covers everything below that object too, as the search climbs to the root.
bool Senses::IsIgnored(const SceneObject& object) const {
    return std::ranges::count(hints_->ignore, object.Name()) > 0 || (object.Parent() && IsIgnored(*object.Parent()));
}

void Senses::SortCollider(const Ref<Collider>& collider) {
    const SceneObject& object = collider->Object();
    // A beaten giant that lies where it fell is swum round, like rock: pushing it does not shift it far.
    const Ref<Destructible> life = object.FindInParents<Destructible>();
    const bool isLifeless = life && life->Life() <= 0 && !object.FindInParents<Player>();
    if (collider->IsTrigger() || (Moves(*collider) && !isLifeless)) return;
    const Ref<QuestWall> wall = object.FindInParents<QuestWall>();
    const Ref<ObstacleLife> obstacle = object.Find<ObstacleLife>();
    // An unlocked quest wall, or an obstacle that the fish can bite, is no wall, so routes may
    // lead through it. An outline without a body becomes terrain, which also widens the area; the
    // rest are walls.
    if ((wall && !wall->isLocked) || (obstacle && CanHurt(*obstacle))) return;
    (collider.As<OutlineCollider>() && !collider->Body() ? obstacles_.terrain : obstacles_.walls).push_back(collider);
}

void Senses::NoteAttack(const Ref<Collider>& collider) {
    for (const auto& component : collider->Object().Components()) {
        const auto* attack = dynamic_cast<const Attack*>(component.get());
        if (!attack || !attack->IsRunning() || attack->PlayerOwner()) continue;
        const auto* bite = dynamic_cast<const BiteAttack*>(attack);
        if (bite && bite->sizeDoesMatter && bite->IsTooHeavy(fish_->Mass())) continue;
        const bool deadly = dynamic_cast<const InstantDeathArea*>(attack) != nullptr;
        // In a frenzy, nothing but an instant death area still counts.
        if (!deadly && (attack->damage <= 0 || fish_->hasFrenzy)) continue;

        const Bounds bounds = collider->WorldBounds();
        const float radius = std::max(bounds.Size().x, bounds.Size().y) / 2;
        // With 120 life, damage of 30 gives 0.25, damage of 6 gives 0.05 and is raised to 0.1, and
        // damage of 200 is cut to 1. Life below 1 is taken as 1, so there is no division by zero.
        const float harm =
            deadly ? 1 : std::clamp(attack->damage / std::max(Player::GetCurrentLife(), 1.f), kLeastHarm, 1.f);
        // The two lists overlap: a small fixed hazard is both charted and kept as a threat, while
        // a large fixed one without a creature is only charted.
        if (!Moves(*collider) && !attack->creature) obstacles_.hazards.push_back(collider);
        if (radius < kLargestDisc || attack->creature) {
            threats_.push_back({collider->Object(), bounds.Center() - collider->Position(), radius, harm});
        }
    }
}

// A limb is judged by its owner's armor, but weighed by its own body. The fish must have a bite
// attack. The constructor calls this while it still sorts colliders, so it must not rely on the
// lists.
bool Senses::CanHurt(const Destructible& target) const {
    const BiteAttack& bite = *fish_->biteAttack;
    const auto* limb = dynamic_cast<const CreatureLimb*>(&target);
    const Destructible& owner = limb ? *limb->creatureLife : target;
    if (!owner.IsDamageable() || !owner.ArmorLetsThrough(bite.attackType) || IsLitMine(target.Object())) return false;
    if (target.ignoreSize || dynamic_cast<const ObstacleLife*>(&target)) return true;
    const Ref<RigidBody> body = target.Find<RigidBody>();
    return body && dynamic_cast<const CreatureLife*>(&target) && (fish_->hasFrenzy || !bite.IsTooHeavy(body->Mass()));
}

bool Senses::CanHurtWhateverItsSize(const Destructible& target) const {
    return dynamic_cast<const CreatureLife*>(&target) && target.IsDamageable() &&
           fish_->biteAttack->attackType >= target.armorType;
}

// A bite that the fish is too heavy for was never noted, so it makes no predator. A danger named
// in the hints does count.
bool Senses::IsPredator(const Destructible& target) const {
    const auto isItsOwn = [&](const Threat& threat) {
        return threat.object && threat.object->IsWithin(target.Object());
    };
    return std::ranges::any_of(threats_, isItsOwn);
}

// A creature with a spawn point counts as put away only if it is switched off itself; one that is
// inactive because of its parent is not present.
bool Senses::IsPresent(const SceneObject& object) {
    if (object.IsDestroyed()) return false;
    const Ref<CreatureAI> ai = object.Find<CreatureAI>();
    const bool isPutAway =
        ai && ai->spawnPoint && !object.IsActiveSelf() && (!object.Parent() || object.Parent()->IsActive());
    return object.IsActive() || isPutAway;
}

// The first circle of the body's shape stands for its thickness; without a collider or a circle it
// is 1.
float Senses::HalfThickness(const SceneObject& fish) {
    const Ref<Collider> body = fish.Find<Collider>();
    const Shapes shapes = body ? body->Geometry() : Shapes();
    return shapes.circles.empty() ? 1 : shapes.circles.front().radius;
}

bool Senses::IsLitMine(const SceneObject& object) {
    const Ref<MineLife> mine = object.Find<MineLife>();
    return mine && mine->isTicking;
}

// Half the shorter side of the first collider's box, so 10 by 4 gives 2. Without a collider, or
// with empty bounds, it is the object's own position and 0.
std::pair<Vec2, float> Senses::Extent(const SceneObject& object) {
    const Ref<Collider> collider = object.FindInChildren<Collider>();
    const Bounds bounds = collider ? collider->WorldBounds() : Bounds();
    if (bounds.IsEmpty()) return {object.Position(), 0};
    return {bounds.Center(), std::min(bounds.Size().x, bounds.Size().y) / 2};
}

}  // namespace kelvarra
