#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/values/stat.h"
#include "creatures/damage_type.h"
#include "engine/scene/hold.h"

namespace kelvarra {

class Animator;
class AudioSource;
class BiteAttack;
class CollisionAttack;
class CreatureLife;
class GrabAttack;
class ParticleEmitter;
class Renderer;
class RigidBody;
class ShellAttack;
class ShieldLife;
class SpriteMesh;
class TrailRenderer;

/// How creatures that see this one react to it.
enum class Personality { Hostile, Neutral, Freindly, Player };

/// What every fish is, wild or played: its speeds, its life, and the parts that abilities drive. All parts but the
/// rigid body are optional.
class Creature : public Component {
public:
    Personality personality = Personality::Neutral;
    /// Doubles the score and lifts the bite's size rule.
    bool hasFrenzy = false;
    /// Its bites ignore the size rule.
    bool ignoreEnemySize = false;
    Stat movementSpeed;
    Stat rotateSpeed;
    /// Its origin is at the mouth, so turning about must slide the body forward.
    bool mouthIsOrigin = false;
    /// It has woken and found its parts.
    bool cached = false;

    // Found on its own object unless they are set.
    Ref<RigidBody> cRigidBody2D;
    Ref<Animator> animator;
    Ref<AudioSource> audioSource;
    Ref<CreatureLife> life;

    /// The body's renderer, which tells how wide the creature is and whether it is in sight.
    Ref<Renderer> cSkinnedMeshRenderer;
    /// What abilities tint and fade.
    Ref<SpriteMesh> cSpriteMeshInstace;
    Ref<SpriteMesh> cSpriteMeshInstace2;

    Ref<BiteAttack> biteAttack;
    Ref<BiteAttack> spinAttack;
    Ref<GrabAttack> grabAttack;
    Ref<ShellAttack> shell;
    Ref<CollisionAttack> collision;
    Ref<ShieldLife> shieldLife;
    Ref<ParticleEmitter> blaster;
    /// Thrust.
    Ref<ParticleEmitter> propell;
    Ref<ParticleEmitter> ps;
    Ref<TrailRenderer> trail;
    /// An ability's extra object: a beam, a suction cone.
    Ref<SceneObject> skillObject;
    /// The creature that it has marked.
    Ref<CreatureLife> target;
    /// The bite's own damage type, to which it returns after a frenzy or an ability.
    DamageType prevAttackType = DamageType::Light;

    void InitCache();

    float Mass() const;
    /// Where it bites; its own position if it has no bite.
    Vec2 Mouth() const;

    // These do nothing without an animator.
    void Animate(std::string_view trigger) const;
    void Animate(std::string_view flag, bool value) const;

    /// Gives the bite another damage type for a while.
    Hold HoldBiteType(DamageType type) const;

    /// Keeps a running effect under a key, and stops the one that had the key before.
    void AddParticleSystem(const std::string& key, Ref<ParticleEmitter> particles);
    /// Stops the effect and forgets it.
    void RemoveParticleSystem(const std::string& key);
    void RemoveAllParticleSystems();

    static void Describe(Schema<Creature>& type);

protected:
    void OnWake() override { InitCache(); }
    void OnDisable() override;
    void OnDestroy() override { ReleaseGrab(); }
    void ReleaseGrab() const;

private:
    friend class Ability;

    std::map<std::string, Ref<ParticleEmitter>> particleSystemsDictionary;
    /// The uses of abilities that it hosts, by ability.
    std::multimap<const Referable*, RoutineHandle> abilityUses_;
};

}  // namespace kelvarra
