#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace kelvarra {

class Creature;
class EffectLinked;

/// Makes the particles of its object's emitter stun what they touch for a second: a wild creature neither acts nor
/// bites, and a player's fish cannot be steered. Whatever it stunned recovers when the ink goes away.
class InkParticle : public Component {
public:
    static constexpr float kStunSeconds = 1;

    /// Shown over a stunned creature.
    Ref<EffectLinked> stunEffect;
    /// Every creature touched since the list was last emptied, once for each touch.
    std::vector<Ref<Creature>> stunnedCreatures;

    static void Describe(Schema<InkParticle>& type);

protected:
    virtual void OnCollision(SceneObject& other);

private:
    void OnParticleCollision(SceneObject& other) final { OnCollision(other); }
    void OnDisable() override { Release(); }
    void OnDestroy() override { Release(); }
    void Release();

    Routine Stun(Ref<Creature> victim) const;

    std::vector<RoutineHandle> stuns_;
};

}  // namespace kelvarra
