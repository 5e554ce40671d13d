/*
 * Gathers a creature's parts as it wakes and gives other code guarded ways to drive them.
 * `InitCache` fills in parts that were left empty and records the bite's damage type, on which
 * `HoldBiteType` later relies. Running particle effects are kept by key, and an emitter is stopped
 * when it is replaced or removed. Disabling and destroying the creature both let go of its grab.
 */
#include "creatures/creature.h"

#include "core/settings/game_settings.h"
#include "creatures/attacks/bite_attack.h"
#include "creatures/attacks/contact_attacks.h"
#include "creatures/attacks/grab_attack.h"
#include "creatures/life/creature_life.h"
#include "creatures/life/shield_life.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/data/schema.h"
#include "engine/graphics/lines/trail_renderer.h"
#include "engine/graphics/particles/particle_emitter.h"
#include "engine/graphics/sprite_mesh.h"
#include "engine/physics/rigid_body.h"

namespace kelvarra {

KV_REGISTER(Creature, Component);

void Creature::Describe(Schema<Creature>& type) {
    type.Field("personality", &Creature::personality);
    type.Field("ignoreEnemySize", &Creature::ignoreEnemySize);
    type.Field("movementSpeed", &Creature::movementSpeed);
    type.Field("rotateSpeed", &Creature::rotateSpeed);
    type.Field("mouthIsOrigin", &Creature::mouthIsOrigin);
    type.Field("animator", &Creature::animator);
    type.Field("audioSource", &Creature::audioSource);
    type.Field("life", &Creature::life);
    type.Field("cSkinnedMeshRenderer", &Creature::cSkinnedMeshRenderer);
    type.Field("cSpriteMeshInstace", &Creature::cSpriteMeshInstace);
    type.Field("cSpriteMeshInstace2", &Creature::cSpriteMeshInstace2);
    type.Field("biteAttack", &Creature::biteAttack);
    type.Field("spinAttack", &Creature::spinAttack);
    type.Field("grabAttack", &Creature::grabAttack);
    type.Field("shell", &Creature::shell);
    type.Field("collision", &Creature::collision);
    type.Field("shieldLife", &Creature::shieldLife);
    type.Field("blaster", &Creature::blaster);
    type.Field("propell", &Creature::propell);
    type.Field("ps", &Creature::ps);
    type.Field("trail", &Creature::trail);
    type.Field("skillObject", &Creature::skillObject);
}

void Creature::InitCache() {
    // Looked up anew even if it was set before. `Mass` uses it unchecked, so the object must carry
    // a rigid body.
    cRigidBody2D = Find<RigidBody>();
    if (!animator) animator = Find<Animator>();
    if (!audioSource) audioSource = Find<AudioSource>();
    if (!life) life = Find<CreatureLife>();
    if (audioSource) audioSource->volume = static_cast<float>(GameSettings::SFXSetting.Get());
    // Must come before any `HoldBiteType`, which restores this value; until then it is `Light`,
    // whatever the bite has. Running this again during such a hold would record the temporary type
    // as the bite's own.
    if (biteAttack) prevAttackType = biteAttack->attackType;
    cached = true;
}

void Creature::OnDisable() {
    Animate("Reset");
    // Without this, a creature switched off in the middle of a grab would keep its catch.
    ReleaseGrab();
}

void Creature::ReleaseGrab() const {
    if (grabAttack) grabAttack->Release();
}

float Creature::Mass() const {
    return cRigidBody2D->Mass();
}

Vec2 Creature::Mouth() const {
    return biteAttack ? biteAttack->Position() : Position();
}

void Creature::Animate(std::string_view trigger) const {
    if (animator) animator->SetTrigger(trigger);
}

void Creature::Animate(std::string_view flag, bool value) const {
    if (animator) animator->SetBool(flag, value);
}

Hold Creature::HoldBiteType(DamageType type) const {
    if (!biteAttack) return {};
    // Both actions capture the bite and a copy of their value, not the creature. A later change to
    // `prevAttackType` therefore does not alter what an existing hold puts back.
    const auto setTo = [bite = biteAttack](DamageType value) { return [=] { bite->attackType = value; }; };
    return Hold(*biteAttack, "attackType", setTo(type), setTo(prevAttackType));
}

void Creature::AddParticleSystem(const std::string& key, Ref<ParticleEmitter> particles) {
    if (!particles) return;
    // A new key starts out empty, so there is nothing to stop. Adding the same emitter under its
    // own key again must not stop it, hence the comparison.
    const Ref<ParticleEmitter> replaced = std::exchange(particleSystemsDictionary[key], particles);
    if (replaced && replaced != particles) replaced->Stop();
}

void Creature::RemoveParticleSystem(const std::string& key) {
    // Taking the entry out first means the map has already forgotten the effect when it stops; an
    // unknown key gives an empty node and nothing happens.
    const auto entry = particleSystemsDictionary.extract(key);
    if (entry && entry.mapped()) entry.mapped()->Stop();
}

void Creature::RemoveAllParticleSystems() {
    // The map is emptied before the loop, which walks the old contents, so a change to the map
    // while an effect stops cannot upset the iteration.
    for (const auto& [key, particles] : std::exchange(particleSystemsDictionary, {})) {
        if (particles) particles->Stop();
    }
}

}  // namespace kelvarra
