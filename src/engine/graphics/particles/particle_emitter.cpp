/*
 * Simulates and draws particles. Play, Emit and enabling put an emitter on the ParticleStepper's
 * list, and the stepper calls RunFrame on it each frame until it has nothing left to do. RunFrame
 * moves the living particles, spawns new ones, measures their bounds and tests for collisions, in
 * that order. Particles are kept in the emitter's own space if `local` is set and in the world's
 * otherwise, and ParticlesToWorld bridges the two.
 */
#include "engine/graphics/particles/particle_emitter.h"

#include "engine/data/schema.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/draw_list.h"
#include "engine/physics/physics.h"

namespace kelvarra {
namespace {

constexpr float kWobbleRadiansPerSecond = 5;
constexpr float kWarmingStep = 0.1f;
constexpr float kLongestWarming = 20;
constexpr float kShortestCycle = 0.01f;
/// A move longer than this in one frame is a jump, which leaves no wake.
constexpr float kLongestTravel = 20;
constexpr float kBounciness = 0.6f;
/// Sprites are about a unit wide, and do not fill their square.
constexpr float kTouchRadius = 0.4f;

// The longer axis counts, so an unevenly scaled frame gives its larger factor.
float ScaleOf(const Affine& frame) {
    return std::max(glm::length(frame.x), glm::length(frame.y));
}

}  // namespace

/// Steps the emitters that have something to do.
class ParticleStepper : public System {
public:
    ParticleStepper() : System(Stage::Particles) {}

    std::vector<Ref<ParticleEmitter>> emitters;

private:
    void Run() override {
        // By index: a collision may start further emitters.
        for (size_t i = 0; i < emitters.size(); ++i) {
            ParticleEmitter* emitter = emitters[i].Get();
            if (!emitter) continue;
            bool busy = false;
            if (emitter->IsRunning()) Faults::Contain(emitter, [&] { busy = emitter->RunFrame(); });
            // The flag mirrors membership of the list. An emitter that is no longer busy is only
            // blanked here and erased after the loop, which keeps the indices steady; to run again
            // it has to enlist anew.
            emitter->enlisted_ = busy;
            if (!busy) emitters[i] = nullptr;
        }
        std::erase_if(emitters, std::logical_not());
    }
};

KV_REGISTER(ParticleEmitter, Renderer);

// Lets the data write a burst as a bare number, which is its count.
ParticleEmitter::Burst ParticleEmitter::Burst::FromData(const Node& node, Reader&) {
    if (node.Int() < 0) node.Reject("a count of at least 0");
    return {node.Int()};
}

void ParticleEmitter::Burst::Describe(Schema<Burst>& type) {
    type.Field("count", &Burst::count).Required().AtLeast(0);
    type.Field("time", &Burst::time).AtLeast(0);
}

void ParticleEmitter::Describe(Schema<ParticleEmitter>& type) {
    using Self = ParticleEmitter;
    type.Field("playOnEnable", &Self::playOnEnable);
    type.Field("loop", &Self::loop);
    type.Field("duration", &Self::duration).AtLeast(kShortestCycle);
    type.Field("prewarm", &Self::prewarm);
    type.Field("deactivateWhenFinished", &Self::deactivateWhenFinished);
    type.Field("clock", &Self::clock);
    type.Field("rate", &Self::rate).AtLeast(0);
    type.Field("ratePerUnit", &Self::ratePerUnit).AtLeast(0);
    type.Field("bursts", &Self::bursts);
    type.Field("maxCount", &Self::maxCount).AtLeast(0);
    type.Field("shape", &Self::shape);
    type.Field("radius", &Self::radius).AtLeast(0);
    type.Field("box", &Self::box).AtLeast(0);
    type.Field("direction", &Self::direction);
    type.Field("spread", &Self::spread).Between(0, 360);
    type.Field("local", &Self::local);
    type.Field("followsScale", &Self::followsScale);
    type.Field("lifetime", &Self::lifetime).Above(0);
    type.Field("speed", &Self::speed);
    type.Field("size", &Self::size).AtLeast(0);
    type.Field("rotation", &Self::rotation);
    type.Field("spin", &Self::spin);
    type.Field("buoyancy", &Self::buoyancy);
    type.Field("drag", &Self::drag).AtLeast(0);
    type.Field("wobble", &Self::wobble).AtLeast(0);
    type.Field("sprites", &Self::sprites);
    type.Field("colors", &Self::colors);
    type.Field("sizeOverLife", &Self::sizeOverLife);
    type.Field("colorOverLife", &Self::colorOverLife);
    type.Field("stretch", &Self::stretch).AtLeast(0);
    type.Field("collidesWith", &Self::collidesWith);
    type.Field("onTouch", &Self::onTouch);
    type.Operation("Play", [](Self& self) { self.Play(); });
    type.Operation("Stop", [](Self& self) { self.Stop(); });
    type.Operation("Emit", &Self::Emit);
}

ParticleEmitter::ParticleEmitter() {
    sortingLayer = SortingLayer::Effect;
}

void ParticleEmitter::OnWake() {
    std::ranges::for_each(sprites, &Sprite::Prefetch);
}

void ParticleEmitter::OnEnable() {
    Renderer::OnEnable();
    // Starts this emitter alone, as those below it have their own `playOnEnable`.
    if (playOnEnable) Play(Children::Excluded);
    if (IsPlaying()) Enlist();
}

// `enlisted_` stays set, because the stepper still holds the entry and clears the flag itself when
// it drops it. Enabling again before then adds no second entry.
void ParticleEmitter::OnDisable() {
    Renderer::OnDisable();
    emitting_ = false;
    particles_.clear();
    particleBounds_ = {};
}

void ParticleEmitter::Play(Children children) {
    if (children == Children::Included) {
        for (const auto& emitter : Object().FindAllInChildren<ParticleEmitter>()) emitter->Play(Children::Excluded);
    } else if (!emitting_ && IsEnabled() && Object().IsActive()) {
        emitting_ = fresh_ = true;
        cycleTime_ = owed_ = 0;
        BoundsChanged();
        Enlist();
    }
}

// Ends the supply only; particles already in the air live out their time.
void ParticleEmitter::Stop(Children children) {
    emitting_ = false;
    if (children == Children::Excluded) return;
    for (const auto& emitter : Object().FindAllInChildren<ParticleEmitter>()) emitter->emitting_ = false;
}

// Works without Play and leaves the cycle alone. Enlisting is needed because the stepper may have
// dropped an idle emitter, and the new particles would then never move.
void ParticleEmitter::Emit(int count) {
    if (!IsEnabled() || !Object().IsActive()) return;
    Spawn(count);
    Enlist();
}

void ParticleEmitter::Enlist() {
    if (!std::exchange(enlisted_, true)) Engine::Get<ParticleStepper>().emitters.emplace_back(this);
}

bool ParticleEmitter::RunFrame() {
    // Counts as busy, so that the emitter stays on the list and can resume when it comes into
    // sight.
    if (IsDormant()) return true;
    const Vec2 position = Object().DrawnPosition();
    const bool starting = std::exchange(fresh_, false);
    // The stored position is updated even when the distance is thrown away, so the next frame
    // measures from here.
    Vec2 travelled = position - std::exchange(lastPosition_, position);
    if (starting || glm::length(travelled) > kLongestTravel) travelled = Vec2(0);
    if (starting && loop && prewarm) Warm();

    const float seconds = Time::Delta(clock);
    // Living particles move first, because Spawn already places new ones where they should be at
    // the end of the frame.
    Move(seconds);
    if (emitting_) RunCycle(seconds, travelled);
    Measure();
    if (collidesWith.bits != 0 && seconds > 0) Collide();

    // The emitter must stay listed while others in its tree still play, even if its own particles
    // are gone; otherwise nobody would be left to deactivate the object.
    if (!deactivateWhenFinished) return IsPlaying();
    if (!IsTreePlaying()) Object().SetActive(false);
    return Object().IsActive();
}

// An ambient loop stands still while neither its particles nor any place that they could reach is in sight.
bool ParticleEmitter::IsDormant() const {
    // Colliding emitters are left out because their touches notify objects whether or not anyone
    // is watching.
    return emitting_ && loop && collidesWith.bits == 0 && inWorld_ && !IsVisible() && Camera::Main();
}

// Runs the emitter ahead for as long as its longest-lived particle lasts, so that it starts with a
// full population. A lifetime of up to 3 seconds takes about 30 steps; the cap bounds the work for
// very long ones.
void ParticleEmitter::Warm() {
    for (float time = 0; time < std::min(lifetime.high, kLongestWarming); time += kWarmingStep) {
        Move(kWarmingStep);
        RunCycle(kWarmingStep, Vec2(0));
    }
}

void ParticleEmitter::Move(float seconds) {
    // Local particles need the world's upward direction in their own space, or buoyancy would turn
    // with the object.
    const Vec2 up = local ? Normalized(Frame().Inverse().Vector({0, 1})) : Vec2(0, 1);
    // The exponential makes drag independent of the frame rate: with a drag of 2, one step of 0.1
    // s keeps about 0.82 of the velocity, and so do two steps of 0.05 s.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : particles_) {
        particle.lifeLeft -= seconds;
        particle.velocity = particle.velocity * kept + up * (buoyancy * particle.scale * seconds);
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        if (wobble > 0) {
            const float weave = std::sin(particle.wobblePhase + particle.lifeLeft * kWobbleRadiansPerSecond);
            // Shifts the position without touching the velocity, so weaving does not build up or
            // turn a stretched particle. One sway takes 2 * pi / 5, about 1.26 s.
            particle.position += Perpendicular(up) * (weave * wobble * particle.scale * seconds);
        }
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.lifeLeft <= 0; });
}

void ParticleEmitter::RunCycle(float seconds, Vec2 travelled) {
    // Guards against a `duration` set in code to 0, with which the loop below would never end.
    const float cycle = std::max(duration, kShortestCycle);
    owed_ += rate * (loop ? seconds : std::min(seconds, cycle - cycleTime_)) + ratePerUnit * glm::length(travelled);
    // The fraction is carried over: at half a particle per frame, one appears every second frame.
    // What Spawn refuses for lack of room is not owed again.
    const int count = static_cast<int>(owed_);
    owed_ -= count;
    Spawn(count, seconds, local ? Vec2(0) : travelled);

    FireBursts(cycleTime_, cycleTime_ + seconds);
    cycleTime_ += seconds;
    // Time past the end belongs to the next cycle. With a cycle of 2 s, a step from 1.9 to 2.2
    // wraps to 0.2 and fires the bursts from 0 up to 0.2 as well.
    if (loop) {
        while (cycleTime_ >= cycle) FireBursts(0, cycleTime_ -= cycle);
        return;
    }
    // FireBursts excludes the end of its span, so a burst at exactly `cycleTime_` is still to come
    // and keeps the emitter going. A lone burst at 0 ends it after the first frame in which time
    // passes.
    const bool flowing = (rate > 0 || ratePerUnit > 0) && cycleTime_ < cycle;
    emitting_ = flowing || std::ranges::any_of(bursts, [&](const Burst& burst) { return burst.time >= cycleTime_; });
}

void ParticleEmitter::FireBursts(float from, float to) {
    for (const Burst& burst : bursts) {
        if (burst.time >= from && burst.time < to) Spawn(burst.count);
    }
}

// Requests beyond `maxCount` are cut down, and living particles are never displaced. For a count
// of 4, the births lie 0, 1/4, 1/2 and 3/4 of the frame back.
void ParticleEmitter::Spawn(int count, float overSeconds, Vec2 travelled) {
    count = std::min(count, maxCount - static_cast<int>(particles_.size()));
    if (count <= 0) return;
    const Affine frame = local ? Affine() : Frame();
    for (int i = 0; i < count; ++i) {
        Particle& particle = particles_.emplace_back(MakeParticle(frame));
        // Spread over the frame, so that a fast stream shows no clumps.
        const float earlier = static_cast<float>(i) / count;
        // Where the emitter was at that particle's birth. The first collision test starts there
        // and so covers the way flown since.
        particle.checkedAt = particle.position - travelled * earlier;
        particle.position = particle.checkedAt + particle.velocity * (overSeconds * earlier);
    }
}

Particle ParticleEmitter::MakeParticle(const Affine& frame) const {
    Random& random = Generator();
    // These two shapes send particles away from the centre and ignore `direction` and `spread`.
    // For the others a spread of 90 degrees means up to 45 to either side.
    const bool outwards = shape == Shape::Circle || shape == Shape::Ring;
    const Vec2 heading = outwards ? random.Direction() : DirectionOf(direction + spread * random.Float(-0.5f, 0.5f));
    Vec2 place;
    switch (shape) {
        // The root spreads particles evenly over the area: a quarter of them fall within half the
        // radius, which is a quarter of the disc. Without it they would crowd the centre.
        case Shape::Circle: place = heading * radius * std::sqrt(random.Float()); break;
        case Shape::Ring: place = heading * radius; break;
        case Shape::Cone: place = random.InCircle(radius); break;
        case Shape::Box: place = box * Vec2{random.Float(-0.5f, 0.5f), random.Float(-0.5f, 0.5f)}; break;
        case Shape::Line: place = Perpendicular(DirectionOf(direction)) * random.Float(-radius, radius); break;
    }
    const float scale = ScaleOf(frame);
    const float life = lifetime.Pick(random);
    return {.position = frame.Point(place),
            .velocity = frame.Vector(heading) * speed.Pick(random),
            .lifeLeft = life,
            .lifetime = life,
            .size = size.Pick(random) * scale,
            .rotation = rotation.Pick(random),
            .spin = spin.Pick(random),
            .scale = scale,
            .wobblePhase = random.Float(0, 2 * kPi),
            .color = colors.empty() ? Color::White() : random.Pick(colors),
            .sprite = random.Int(0, static_cast<int>(sprites.size()))};
}

void ParticleEmitter::Collide() {
    const Affine toWorld = ParticlesToWorld();
    std::vector<Ref<SceneObject>> touched;
    for (Particle& particle : particles_) {
        if (Ref<SceneObject> other = Collide(particle, toWorld)) touched.push_back(std::move(other));
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.lifeLeft <= 0; });
    // Told afterwards, because a handler may emit, or clear the particles by deactivating the object.
    for (const Ref<SceneObject>& other : touched) {
        // Asked for each in turn, since an earlier handler may have destroyed or deactivated this
        // object. One touched by several particles is told once for each.
        if (other && other->IsActive() && !other->IsDestroyed())
            Object().Notify(&Component::OnParticleCollision, *other);
    }
}

// Tests the way since the last check, then the surroundings of the end point, and returns the
// object to notify, if there is one. The sweep keeps fast particles from skipping through thin
// colliders; the circle finds what they brush sideways or already overlap.
Ref<SceneObject> ParticleEmitter::Collide(Particle& particle, const Affine& toWorld) const {
    const Vec2 from = toWorld.Point(std::exchange(particle.checkedAt, particle.position));
    const Vec2 to = toWorld.Point(particle.position);
    const float reach = particle.size * sizeOverLife.At(particle.Age()) * ScaleOf(toWorld) * kTouchRadius;
    // Lengthened by the particle's radius, so that contact comes at its edge rather than its
    // centre. A size of 0.5 at scale 1 gives a reach of 0.2.
    const std::optional<RayHit> ahead = Physics::Linecast(from, to + Normalized(to - from) * reach, collidesWith);
    const bool runsInto = ahead && IsObstacle(*ahead->collider);
    const Ref<SceneObject> other = runsInto ? Ref(ahead->collider->Object()) : ObstacleAround(to, reach);
    // Stores null as well when nothing is touched, so that coming back to the same object counts
    // as new. A particle passing through thus reports an object once per entry, not every frame.
    const bool isNew = other != std::exchange(particle.touching, other);
    if (!other || (onTouch == Touch::PassThrough && !isNew)) return nullptr;

    if (onTouch == Touch::Vanish) particle.lifeLeft = 0;
    if (onTouch == Touch::Bounce) {
        // Only the sweep supplies a surface normal, so a mere overlap neither bounces nor reports.
        if (!runsInto) return nullptr;
        const Affine fromWorld = toWorld.Inverse();
        // The normal is brought into the particles' space, where velocities are kept. A head-on
        // hit at speed 10 returns at 6.
        particle.velocity = glm::reflect(particle.velocity, Normalized(fromWorld.Vector(ahead->normal))) * kBounciness;
        // Back to the start of the sweep, on the near side of the surface, with the next sweep
        // beginning there too.
        particle.position = particle.checkedAt = fromWorld.Point(from);
    }
    return other;
}

bool ParticleEmitter::IsObstacle(const Collider& collider) const {
    const Ref<RigidBody> body = collider.Body();
    // Triggers do not count, nor does whatever carries the emitter: its own body, or a bodiless
    // collider on its object or one above.
    return !collider.IsTrigger() && !Object().IsWithin(body ? body->Object() : collider.Object());
}

Ref<SceneObject> ParticleEmitter::ObstacleAround(Vec2 point, float reach) const {
    for (const Ref<Collider>& collider : Physics::OverlapCircle(point, reach, collidesWith)) {
        if (IsObstacle(*collider)) return collider->Object();
    }
    return nullptr;
}

void ParticleEmitter::Measure() {
    particleBounds_ = {};
    for (const Particle& particle : particles_) {
        const float length = particle.size * sizeOverLife.At(particle.Age()) + glm::length(particle.velocity) * stretch;
        // Leaves room for any rotation, since half a unit square's diagonal is about 0.71 of its
        // side.
        particleBounds_.Include(Bounds::Around(particle.position, Vec2(2 * length)));
    }
    BoundsChanged();
}

bool ParticleEmitter::IsTreePlaying() const {
    return IsPlaying() || std::ranges::any_of(Object().FindAllInChildren<ParticleEmitter>(),
                                              [](const auto& emitter) { return emitter->IsPlaying(); });
}

Random& ParticleEmitter::Generator() const {
    // An emitter that cannot collide may lie dormant depending on the view, so it takes no numbers
    // from the game's generator.
    return collidesWith.bits != 0 ? Random::Game() : Random::Cosmetic();
}

Affine ParticleEmitter::Frame() const {
    const Affine drawn = Object().DrawnMatrix();
    // Without `followsScale` only rotation and place are kept, and ScaleOf then yields 1.
    return followsScale ? drawn : Affine{Normalized(drawn.x), Normalized(drawn.y), drawn.origin};
}

Bounds ParticleEmitter::WorldBounds() const {
    Bounds bounds = ParticlesToWorld().Enclose(particleBounds_);
    if (emitting_ && loop) {
        const float life = lifetime.high;
        // The farthest flight without drag: speed 2 and buoyancy 1 over 4 s give (2 + 2) * 4 = 16.
        // Including it lets a dormant loop wake before its particles would be in sight.
        const float way = (speed.Largest() + std::abs(buoyancy) * life / 2) * life;
        bounds.Include(Frame().Enclose(Bounds::Around(Vec2(0), box).Expanded(radius + way + size.high)));
    }
    bounds.Include(Position());
    return bounds;
}

void ParticleEmitter::Draw(DrawList& list) const {
    if (inWorld_) DrawParticles(list, {}, OwnPaint());
}

void ParticleEmitter::DrawParticles(DrawList& list, const Affine& transform, Paint paint) const {
    constexpr Bounds kUnitSquare{{-0.5f, -0.5f}, {0.5f, 0.5f}};
    const Affine toWorld = transform * ParticlesToWorld();
    // Kept aside because `paint.color` is overwritten for every particle.
    const Color tint = paint.color;
    for (const Particle& particle : particles_) {
        if (particle.lifeLeft <= 0) continue;
        const float age = particle.Age();
        Vec2 scale(particle.size * sizeOverLife.At(age));
        float angle = particle.rotation;
        if (stretch > 0) {
            // Lengthens the particle along its flight: size 0.2 at speed 5 with a stretch of 0.1
            // becomes 0.7 long and 0.2 wide.
            scale.x += glm::length(particle.velocity) * stretch;
            angle += AngleOf(particle.velocity);
        }
        paint.color = tint * particle.color * colorOverLife.At(age);
        // The remainder keeps the index valid even if the list has become shorter since the
        // particle was made. Without sprites, plain unit squares are drawn.
        const Sprite sprite = sprites.empty() ? Sprite() : sprites[particle.sprite % sprites.size()];
        list.AddQuad(sprite, sprite ? sprite.LocalBounds() : kUnitSquare,
                     toWorld * Affine::From(particle.position, angle, scale), paint);
    }
}

}  // namespace kelvarra
