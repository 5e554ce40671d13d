/*
 * Drops a copy of a prepared cloud at the user's mouth, sets it up from the ability's fields, and
 * stops it when its time is over. The ability hands itself to AreaEffect, which passes the sizes
 * on to the copy's SizeModifier and the user's bite to its Attack. Switching the copy on then
 * starts the growth. The growth and the stop use the same duration, so the cloud goes about when
 * it is full size.
 */
#include "player/abilities/area_effect_drop.h"

#include "creatures/ai/creature_ai.h"
#include "creatures/attacks/bite_attack.h"
#include "creatures/creature_action.h"
#include "engine/animation/tween.h"
#include "engine/data/schema.h"
#include "player/player.h"

namespace kelvarra {

KV_REGISTER(AreaEffectDrop, Ability);
KV_REGISTER(AreaEffect, EffectAbility);
KV_REGISTER(SizeModifier, Component);

void AreaEffectDrop::Describe(Schema<AreaEffectDrop>& type) {
    type.Field("duration", &AreaEffectDrop::duration).AtLeast(0);
    type.Field("startSize", &AreaEffectDrop::startSize).AtLeast(0);
    type.Field("endSize", &AreaEffectDrop::endSize).AtLeast(0);
    type.Field("usePlayerSize", &AreaEffectDrop::usePlayerSize);
    type.Field("speedMultiplier", &AreaEffectDrop::speedMultiplier);
    type.Field("areaEffect", &AreaEffectDrop::areaEffect).Required();
}

void SizeModifier::Describe(Schema<SizeModifier>& type) {
    type.Field("startSize", &SizeModifier::startSize).AtLeast(0);
    type.Field("endSize", &SizeModifier::endSize).AtLeast(0);
    type.Field("duration", &SizeModifier::duration).AtLeast(0);
}

void AreaEffectDrop::UseAsPlayer(Player& player) const {
    Drop(player);
}

void AreaEffectDrop::UseAsCreature(CreatureAI& ai) const {
    Drop(ai);
}

void AreaEffectDrop::Drop(Creature& user) const {
    user.Animate("Attack");
    Play(user, Heard::OnUser, sfx);
    CreatureAction::DashForward(user, speedMultiplier);
    // The zero is a force direction, which this effect does not use.
    areaEffect->StartEffect(*this, user, Vec2(0));
}

void AreaEffect::StartEffect(const Ability& ability, Creature& creature, Vec2) {
    const Ref<AreaEffect> copy = TakeCopy<AreaEffect>();
    // Without a copy no cloud appears, though the user has already darted.
    if (!copy) return;
    SceneObject& area = copy->Object();
    // A user without a bite attack drops the cloud at its own position.
    const Ref<SceneObject> mouth = creature.biteAttack ? Ref(creature.biteAttack->Object()) : Ref(creature.Object());
    area.SetPosition(mouth->Position());
    area.SetRotation(mouth->Rotation());
    // Started by another kind of ability, the cloud is still placed and switched on, but keeps its
    // own sizes and sting and gets no timer here.
    const auto* drop = dynamic_cast<const AreaEffectDrop*>(&ability);
    if (drop) {
        if (const Ref<SizeModifier> growth = copy->Find<SizeModifier>()) {
            growth->startSize = drop->startSize;
            // The scale may be negative: -1.5 gives an end size of 1.5.
            growth->endSize = drop->usePlayerSize ? std::abs(creature.Object().LocalScale().x) : drop->endSize;
            growth->duration = drop->duration;
        }
        if (const Ref<Attack> sting = copy->Find<Attack>(); sting && creature.biteAttack) {
            sting->creature = creature;
            sting->damage = creature.biteAttack->damage;
            sting->attackType = creature.biteAttack->attackType;
        }
    }
    // What it carries, a pull or a flash, goes off anew with each drop.
    for (const auto& part : area.Children()) part->SetActive(true);
    // This comes after the sizes are set, because SizeModifier reads them in OnEnable.
    area.SetActive(true);
    if (drop)
        creature.After(drop->duration, [copy] {
            // The cloud may be gone by the time this runs.
            if (copy) copy->StopEffect();
        });
}

void SizeModifier::OnEnable() {
    // A copy used before may still have its end size, so each start sets the scale back.
    Object().SetLocalScale(startSize);
    Tween::Scale(*this, endSize, duration).InGameTime().WhileEnabled(*this);
}

}  // namespace kelvarra
