#pragma once

#include <optional>

#include "engine/audio/clip.h"
#include "engine/data/schema.h"

namespace kelvarra {

class Attack;
class AudioSource;
class Destructible;
class EffectParticle;
class RigidBody;

/// What mines and bombs have in common, beside being components: a fuse that shows, and a blast.
class Explosive {
public:
    Ref<RigidBody> body;
    /// What the blast hurts with.
    Ref<Attack> attack;
    Ref<EffectParticle> explosionEffect;
    /// Shown while the fuse burns.
    Ref<SceneObject> tickingEffect;
    Ref<AudioSource> audioSource;
    float explosionRadius = 10;
    /// The blast's impulse for each unit of distance from its centre.
    float force = 10;
    /// Restored when it is enabled; without one, the scale that it first had.
    std::optional<Vec2> defaultScale;
    bool isTicking = false;
    bool isDestroyed = false;

    /// Hurts and pushes everything within `explosionRadius`.
    virtual void ExplosionForce() = 0;
    void ExplosionDamage(Destructible& destructible, Attack& attacker, float addedDmg) const;

protected:
    /// It stays this long after its blast, unseen, for its sound to play out.
    static constexpr float kLingerSeconds = 1;

    ~Explosive() = default;

    /// Whole, loose and unlit again.
    void Restore();
    void SetTicking(bool ticking);
    /// The blast with its effect and sound, after which it is unseen. False when it has already gone off.
    bool Explode(Clip sound);
    /// The work of `ExplosionForce`.
    void Blast(LayerMask layers, float addedPlayerDamage) const;
    void Vacate(bool destroy) const;

    template <class Kind>
    static void DescribeExplosive(Schema<Kind>& type) {
        type.Field("body", &Explosive::body).Required();
        type.Field("attack", &Explosive::attack).Required();
        type.Field("explosionEffect", &Explosive::explosionEffect);
        type.Field("tickingEffect", &Explosive::tickingEffect);
        type.Field("audioSource", &Explosive::audioSource);
        type.Field("explosionRadius", &Explosive::explosionRadius).Above(0);
        type.Field("force", &Explosive::force).AtLeast(0);
        type.Field("defaultScale", &Explosive::defaultScale);
    }
};

}  // namespace kelvarra
