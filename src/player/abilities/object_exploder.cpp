/*
 * Blows up marked objects that stay in contact with the exploder's trigger. The two components are
 * matched by objectType, and the blast itself comes from the Blowup base.
 */
#include "player/abilities/object_exploder.h"

#include "creatures/creature.h"
#include "engine/physics/collider.h"
#include "levels/effects/effect_particle.h"

namespace kelvarra {

KV_REGISTER(ExplosiveObject, Component);
KV_REGISTER(ObjectExploder, Component);

void ExplosiveObject::Describe(Schema<ExplosiveObject>& type) {
    type.Field("objectType", &ExplosiveObject::objectType);
}

void ObjectExploder::Describe(Schema<ObjectExploder>& type) {
    DescribeBlowup(type);
    type.Field("objectType", &ObjectExploder::objectType);
}

void ObjectExploder::OnTriggerStay(Collider& other) {
    SceneObject& object = other.Object();
    const Ref<ExplosiveObject> explosive = object.Find<ExplosiveObject>();
    // Contact is reported repeatedly, so an object already switched off must be passed over or it
    // would blow up again.
    if (!explosive || explosive->objectType != objectType || !object.IsActive()) return;
    object.SetActive(false);
    if (_creature) _creature->Animate("Attack");
    BlowUp(object.Position(), false, true);
}

}  // namespace kelvarra
