#pragma once

#include "engine/audio/clip.h"
#include "engine/data/schema.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace kelvarra {

class Creature;
class EffectParticle;

/// The blast of a thrown or dropped thing, or of what a creature smashes: its creature's bite on all within `_radius`
/// on `_targetMasks`, and a push along the creature's facing.
struct Blowup {
    Ref<Creature> _creature;
    Clip _sfx;
    Ref<EffectParticle> _effect;
    float _radius = 3;
    float _forcePower = 10;
    LayerMask _targetMasks;

    /// Hits with the bite, at twice its damage when `doubled`, and pushes. Does nothing once the creature is gone.
    void BlowUp(Vec2 at, bool ignoreArmor, bool doubled) const;

protected:
    ~Blowup() = default;

    template <class Kind>
    static void DescribeBlowup(Schema<Kind>& type) {
        type.Field("_creature", &Blowup::_creature);
        type.Field("_sfx", &Blowup::_sfx);
        type.Field("_effect", &Blowup::_effect);
        type.Field("_radius", &Blowup::_radius).AtLeast(0);
        type.Field("_forcePower", &Blowup::_forcePower);
        type.Field("_targetMasks", &Blowup::_targetMasks);
    }
};

/// Blows up, and goes, when something on `_targetMasks` enters its trigger.
class ExplodeOnImpact : public Component, public Blowup {
public:
    static void Describe(Schema<ExplodeOnImpact>& type);

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace kelvarra
