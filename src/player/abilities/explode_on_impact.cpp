/*
 * Sets off a blast in its creature's name: sound and effect first, then the bite, then the push.
 * ExplodeOnImpact starts it when something on a target layer enters its trigger.
 */
#include "player/abilities/explode_on_impact.h"

#include "core/sound/sound_manager.h"
#include "creatures/attacks/area.h"
#include "creatures/attacks/bite_attack.h"
#include "creatures/creature.h"
#include "engine/physics/collider.h"
#include "levels/effects/effect_particle.h"

namespace kelvarra {
namespace {

constexpr size_t kMostTargets = 20;

}  // namespace

KV_REGISTER(ExplodeOnImpact, Component);

void ExplodeOnImpact::Describe(Schema<ExplodeOnImpact>& type) {
    DescribeBlowup(type);
}

void Blowup::BlowUp(Vec2 at, bool ignoreArmor, bool doubled) const {
    if (!_creature) return;
    SoundManager::PlayRandomSfx(_creature->audioSource, {&_sfx, 1});
    if (_effect) _effect->StartEffect(at);
    Area area(at, _radius, _targetMasks, kMostTargets);
    area.Except(_creature->Object());
    // The last argument is extra damage: doubled, a bite of 10 passes another 10, otherwise 0.
    if (const Ref<BiteAttack> bite = _creature->biteAttack) area.Hit(*bite, ignoreArmor, doubled ? bite->damage : 0);
    // Outside the check above, so a creature without a bite still pushes.
    area.Sweep(_creature->Object().Right() * _forcePower);
}

void ExplodeOnImpact::OnTriggerEnter(Collider& other) {
    if (!_targetMasks.Contains(other.Object().GetLayer())) return;
    // Comes first, so the object is already inactive while the blast runs.
    Object().SetActive(false);
    BlowUp(Position(), true, false);
}

}  // namespace kelvarra
