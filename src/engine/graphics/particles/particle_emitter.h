#pragma once

#include <span>
#include <vector>

#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"
#include "engine/math/gradient.h"
#include "engine/math/interval.h"
#include "engine/time.h"

namespace kelvarra {

/// One live particle. Its position and velocity are in the world, unless its emitter is `local`.
struct Particle {
    Vec2 position{0};
    Vec2 velocity{0};
    /// Seconds; a particle with none left goes in its emitter's next step.
    float lifeLeft = 0;
    float lifetime = 0;
    float size = 1;
    float rotation = 0;
    float spin = 0;
    /// The emitter's scale at its birth, which its buoyancy and wobble keep.
    float scale = 1;
    float wobblePhase = 0;
    Color color;
    int sprite = 0;
    /// Where collisions were last looked for, and what it touched there.
    Vec2 checkedAt{0};
    Ref<SceneObject> touching;

    /// From 0 at birth to 1.
    float Age() const { return 1 - lifeLeft / lifetime; }
};

/// Throws out small sprites: bubbles, sparks, ink. One with `collidesWith` is part of the simulation; all others only
/// show, and draw from the cosmetic generator. Every field may be changed at any time.
class ParticleEmitter : public Renderer {
public:
    /// Where particles start, and which way they go. `Circle`: within `radius`, and `Ring`: on it, both outwards.
    /// `Cone`: within `radius`, `Box`: within `box`, and `Line`: up to `radius` to either side, all three along
    /// `direction`, give or take half of `spread`.
    enum class Shape { Circle, Ring, Cone, Box, Line };
    enum class Touch { Vanish, Bounce, PassThrough };
    enum class Children { Included, Excluded };

    /// `count` particles at once, `time` seconds into each cycle; a number alone is a count.
    struct Burst {
        int count = 0;
        float time = 0;

        static Burst FromData(const Node& node, Reader& reader);
        static void Describe(Schema<Burst>& type);
    };

    bool playOnEnable = true;
    bool loop = false;
    /// Of a cycle, in seconds. Without a rate, a cycle that does not loop ends with its last burst.
    float duration = 1;
    /// A loop starts as if it had been running for a while.
    bool prewarm = false;
    /// Deactivates its object once it and the emitters below it have played out.
    bool deactivateWhenFinished = false;
    Clock clock = Clock::Game;

    /// Particles a second, and for each unit that the object travels.
    float rate = 0;
    float ratePerUnit = 0;
    std::vector<Burst> bursts;
    int maxCount = 500;

    Shape shape = Shape::Circle;
    float radius = 0;
    Vec2 box{0};
    float direction = 90;
    float spread = 0;
    /// Particles move with the object instead of being left behind.
    bool local = false;
    /// The whole effect grows with the object's scale.
    bool followsScale = false;

    Interval lifetime = 1;
    Interval speed = 0;
    /// Multiplies the sprite's own size.
    Interval size = 1;
    Interval rotation = 0;
    Interval spin = 0;
    /// Upward acceleration; a negative one sinks.
    float buoyancy = 0;
    /// How fast speed dies away: a particle coasts `speed / drag` units.
    float drag = 0;
    /// The top speed of a weave from side to side.
    float wobble = 0;

    /// Each particle takes one of each at random.
    std::vector<Sprite> sprites;
    std::vector<Color> colors;
    Ramp<float> sizeOverLife = 1;
    Gradient colorOverLife;
    /// Above 0, particles point where they go, and are longer by the way that they cover in this many seconds.
    float stretch = 0;

    /// Its object hears `OnParticleCollision` for solid colliders on these layers, but for those of its own body.
    LayerMask collidesWith;
    Touch onTouch = Touch::Vanish;

    ParticleEmitter();

    /// Starts a cycle, unless one is running.
    void Play(Children children = Children::Included);
    /// Ends the emission; live particles live on.
    void Stop(Children children = Children::Included);
    void Emit(int count);
    bool IsEmitting() const { return emitting_; }
    /// Emitting, or with particles still alive.
    bool IsPlaying() const { return emitting_ || !particles_.empty(); }
    /// To read and to change; good until the next `Emit` or frame.
    std::span<Particle> Particles() { return particles_; }

    /// For an emitter that something else shows, with `DrawParticles`: the camera then ignores it.
    void LeaveWorld() { inWorld_ = false; }
    void DrawParticles(DrawList& list, const Affine& transform, Paint paint) const;

    Bounds LocalBounds() const override { return Object().Matrix().Inverse().Enclose(WorldBounds()); }
    Bounds WorldBounds() const override;
    void Draw(DrawList& list) const override;

    static void Describe(Schema<ParticleEmitter>& type);

private:
    friend class ParticleStepper;

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Enlist();
    /// Returns whether it has more to do.
    bool RunFrame();
    bool IsDormant() const;
    void Warm();
    void Move(float seconds);
    void RunCycle(float seconds, Vec2 travelled);
    void FireBursts(float from, float to);
    void Spawn(int count, float overSeconds = 0, Vec2 travelled = Vec2(0));
    Particle MakeParticle(const Affine& frame) const;
    void Collide();
    Ref<SceneObject> Collide(Particle& particle, const Affine& toWorld) const;
    bool IsObstacle(const Collider& collider) const;
    Ref<SceneObject> ObstacleAround(Vec2 point, float reach) const;
    void Measure();
    bool IsTreePlaying() const;

    Random& Generator() const;
    /// The object's place as shown, with its scale or only its mirroring.
    Affine Frame() const;
    Affine ParticlesToWorld() const { return local ? Frame() : Affine(); }

    std::vector<Particle> particles_;
    Bounds particleBounds_;
    Vec2 lastPosition_{0};
    float cycleTime_ = 0;
    /// The fraction of a particle that the rates have not yet paid out.
    float owed_ = 0;
    bool emitting_ = false;
    /// Until its first step, before which it may still be placed and set up.
    bool fresh_ = false;
    bool enlisted_ = false;
    bool inWorld_ = true;
};

}  // namespace kelvarra
