#pragma once

#include <vector>

#include "playtest/pilot/chart.h"
#include "playtest/pilot/hints.h"

namespace kelvarra {

class Destructible;
class Player;

/// Something that hurts, taken as a disc.
struct Threat {
    Ref<SceneObject> object;
    /// From the object's position.
    Vec2 offset;
    float radius;
    /// The share of the fish's life that a touch costs.
    float harm;
};

/// What the pilot makes of the scene, at one moment and for one fish.
class Senses {
public:
    Senses(Player& fish, const Hints& hints);

    /// Half the thickness of the fish.
    float Radius() const { return radius_; }
    Bounds Area() const { return area_; }
    const Chart::Obstacles& Obstacles() const { return obstacles_; }
    const std::vector<Threat>& Threats() const { return threats_; }
    /// All that is alive, including creatures that have been put away out of sight.
    const std::vector<Ref<Destructible>>& Lives() const { return lives_; }

    bool CanHurt(const Destructible& target) const;
    /// The same for a bite that ignores the size rule, as some abilities give.
    bool CanHurtWhateverItsSize(const Destructible& target) const;
    /// Its mouth could hurt the fish.
    bool IsPredator(const Destructible& target) const;

    /// It is active, or will be as soon as it comes into sight.
    static bool IsPresent(const SceneObject& object);
    /// The middle of its colliders, and how far they reach from there.
    static std::pair<Vec2, float> Extent(const SceneObject& object);
    /// Half the thickness of a fish's body at scale 1.
    static float HalfThickness(const SceneObject& fish);
    /// A mine whose fuse is burning takes no further hit.
    static bool IsLitMine(const SceneObject& object);

private:
    bool IsIgnored(const SceneObject& object) const;
    void SortCollider(const Ref<Collider>& collider);
    void NoteAttack(const Ref<Collider>& collider);

    Ref<Player> fish_;
    const Hints* hints_;
    float radius_;
    Bounds area_;
    Chart::Obstacles obstacles_;
    std::vector<Threat> threats_;
    std::vector<Ref<Destructible>> lives_;
};

}  // namespace kelvarra
