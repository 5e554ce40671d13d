#pragma once

#include "engine/scene/layer.h"
#include "player/ability.h"

namespace kelvarra {

class RigidBody;

/// The fish gapes and sucks in whatever is in a cone before it, swallowing prey of any size, while it edges forward.
class Consume : public Ability {
public:
    /// The cone's reach, beyond twice the user's scale.
    float viewRadius = 0;
    /// Its whole opening, in degrees.
    float viewAngle = 0;
    float forcePower = 0;
    float duration = 3;
    LayerMask targetMasks;
    /// What the pull cannot pass through.
    LayerMask platformMasks;
    /// The user's push forward at each pull, for each unit of its mass.
    int speed = 40;

    bool IsActive(Ref<CreatureAI> ai) const override;

    static void Describe(Schema<Consume>& type);

private:
    void UseAsPlayer(Player& player) const override;
    void UseAsCreature(CreatureAI& ai) const override;
    void EndAsPlayer(Player& player) const override;

    Routine Drain(Ref<Creature> user) const;
    /// What it pulls: the bodies in the cone that nothing solid hides.
    std::vector<Ref<RigidBody>> GetTargets(const Creature& user) const;
};

}  // namespace kelvarra
