/*
 * Keeps a Box2D world in line with the enabled bodies and colliders, and runs the simulation in
 * it. A body gets its `b2Body` at once, but moves and collider changes wait in two queues until
 * `Synchronised` empties them and hands out the world. Each step synchronises, passes in settings
 * and forces, steps, reads poses and velocities back, and synchronises again before contacts are
 * worked out. A collider hangs on its rigid body's `b2Body`, or on a static one of its own if it
 * has no rigid body.
 */
#include "engine/physics/physics_world.h"

#include "engine/data/resources.h"
#include "engine/data/schema.h"
#include "engine/physics/box2d_bridge.h"
#include "engine/physics/fixtures.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/layer_table.h"

namespace kelvarra {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
/// Slower impacts, in units a second, do not bounce.
constexpr float kSlowestBounce = 1;

/// The asset `settings/physics`.
class PhysicsSettings : public Asset {
public:
    Vec2 gravity{0};

    static void Describe(Schema<PhysicsSettings>& type) { type.Field("gravity", &PhysicsSettings::gravity); }
};

KV_REGISTER(PhysicsSettings, Asset);

/// Rounding alone shifts a collider a little against its body, which is no reason to build it again.
bool IsNearly(const Affine& a, const Affine& b) {
    constexpr float kScaleTolerance = 1e-3f;
    constexpr float kOffsetTolerance = 1e-2f;
    // The other side is the placement at the last build, so small shifts add up: with 0.004 more
    // offset at each look, the third one rebuilds. NaN compares as false and so goes on to the
    // check in `Attach`.
    return glm::distance(a.x, b.x) < kScaleTolerance && glm::distance(a.y, b.y) < kScaleTolerance &&
           glm::distance(a.origin, b.origin) < kOffsetTolerance;
}

void PlaceAt(b2Body& body, const SceneObject& object) {
    const b2Vec2 position = ToMetres(object.Position());
    const float angle = ToRadians(object.Rotation());
    // Thrown before Box2D is touched, so the body keeps its last valid transform.
    if (!position.IsValid() || !b2IsValid(angle)) throw std::runtime_error("its pose is not a number");
    body.SetTransform(position, angle);
}

/// The moment of inertia about the body's origin for each unit of its mass.
float InertiaPerMass(const b2Body& body) {
    b2MassData sum{};
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        if (fixture->IsSensor()) continue;
        b2MassData part;
        // At density 1 the mass is the area. `I` is taken about the body's origin, so the parts
        // can simply be added.
        fixture->GetShape()->ComputeMass(&part, 1);
        sum.mass += part.mass;
        sum.I += part.I;
    }
    // With nothing but sensors or chains there is no area to divide by, and the mass counts as
    // lying one unit from the origin.
    return sum.mass > 0 ? sum.I / sum.mass : kMetresPerUnit * kMetresPerUnit;
}

}  // namespace

PhysicsWorld::PhysicsWorld()
    : System(Stage::Physics),
      world_(std::make_unique<b2World>(ToMetres(Resources::Load<PhysicsSettings>("settings/physics").gravity))) {
    // Walls are moved and removed by writing their transforms, which would not wake what rests on them.
    world_->SetAllowSleeping(false);
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Add(RigidBody& body) {
    // A default body is static and at the origin. `NoteMoved` below has its pose written at the
    // next synchronisation, and `ApplySettings` gives it its type.
    const b2BodyDef definition;
    body.body_ = world_->CreateBody(&definition);
    body.reshaped_ = true;
    bodies_.push_back(&body);
    NoteMoved(body, PoseChange::Written);
    // These may hang on static bodies of their own, and must now move over to this one.
    for (const auto& collider : body.Object().FindAllInChildren<Collider>()) Queue(*collider);
}

// Fixtures must go before the body does: `DestroyBody` would free them and leave the colliders
// with dangling pointers. Each `Detach` takes away all fixtures of one collider, so the loop ends.
void PhysicsWorld::Remove(RigidBody& body) {
    while (b2Fixture* fixture = body.body_->GetFixtureList()) Detach(ColliderOf(*fixture));
    for (const auto& collider : body.Object().FindAllInChildren<Collider>()) Queue(*collider);
    world_->DestroyBody(std::exchange(body.body_, nullptr));
    std::erase(bodies_, &body);
}

void PhysicsWorld::NoteMoved(RigidBody& body, PoseChange cause) {
    // A body under another is carried along only if it is kinematic; a dynamic one gets its own pose back.
    if (cause == PoseChange::Simulated && (&body == beingReadBack_ || !body.kinematic)) return;
    // The flag keeps a body from being listed twice between synchronisations.
    if (!std::exchange(body.moved_, true)) movedBodies_.emplace_back(body);
}

void PhysicsWorld::Add(Collider& collider) {
    // Serials start at 1, and 0 means not in the world. A collider that is added again gets a new
    // one, so the contact tracker sees its touches as new.
    collider.serial_ = ++lastSerial_;
    Queue(collider);
}

// The collider may still be queued; its serial of 0 makes `Synchronised` pass over it.
void PhysicsWorld::Remove(Collider& collider) {
    Detach(collider);
    collider.serial_ = 0;
}

void PhysicsWorld::Queue(Collider& collider) {
    if (collider.serial_ != 0 && !std::exchange(collider.queued_, true)) queuedColliders_.emplace_back(collider);
}

b2World& PhysicsWorld::Synchronised() {
    for (const Ref<RigidBody>& body : movedBodies_) {
        if (!body) continue;
        // Cleared before the pose is written, so a body whose pose is refused can be queued again
        // by its next move.
        body->moved_ = false;
        if (body->body_) Faults::Contain(body.Get(), [&] { PlaceAt(*body->body_, body->Object()); });
    }
    movedBodies_.clear();
    for (const Ref<Collider>& collider : queuedColliders_) {
        if (!collider) continue;
        collider->queued_ = false;
        if (collider->serial_ != 0) Faults::Contain(collider.Get(), [&] { Attach(*collider); });
    }
    queuedColliders_.clear();
    return *world_;
}

// Gets a collider onto the body it belongs to, building fixtures anew only if the body, the shape
// or the placement has changed.
void PhysicsWorld::Attach(Collider& collider) {
    const Ref<RigidBody> owner = collider.Body();
    const SceneObject& anchor = owner ? owner->Object() : collider.Object();
    // The anchor gives its position and rotation but not its scale, which thus goes into the
    // fixtures. For an unrotated anchor at (10, 0), a collider at (13, 0) has its origin at (3,
    // 0), and it stays there when both move together.
    const Affine toBody = Affine::From(anchor.Position(), anchor.Rotation()).Inverse() * collider.Object().Matrix();
    // The null test matters: a disabled owner has no `b2Body`, and two null pointers must not
    // count as a match.
    const bool onRightBody = owner ? collider.body_ && collider.body_ == owner->body_ : collider.ownsBody_;
    if (onRightBody && !collider.reshaped_ && IsNearly(toBody, collider.builtWith_)) {
        // A moved wall needs just a new transform. With an owner, the queue of moved bodies takes
        // care of that.
        if (collider.ownsBody_) PlaceAt(*collider.body_, anchor);
        return;
    }

    // Done before the pose is checked, so a collider with a broken pose leaves the world instead
    // of lingering at its old place.
    Detach(collider);
    // One NaN or infinity anywhere makes the whole sum non-finite.
    if (!std::isfinite(toBody.origin.x + toBody.origin.y + Cross(toBody.x, toBody.y))) {
        throw std::runtime_error("its pose is not a number");
    }
    if (owner) {
        collider.body_ = owner->body_;
        // The new fixtures change how the mass is spread, so `ApplySettings` must work out the
        // inertia again.
        owner->reshaped_ = true;
    } else {
        const b2BodyDef fixed;
        collider.body_ = world_->CreateBody(&fixed);
        collider.ownsBody_ = true;
        PlaceAt(*collider.body_, anchor);
    }
    if (collider.body_) Build(collider, toBody);
}

void PhysicsWorld::Build(Collider& collider, const Affine& toBody) {
    const Layer layer = collider.Object().GetLayer();
    // The density stays at its default of 0, as `ApplySettings` sets the mass itself.
    b2FixtureDef model;
    model.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    model.friction = collider.friction;
    model.restitution = collider.bounciness;
    model.restitutionThreshold = kSlowestBounce * kMetresPerUnit;
    model.isSensor = collider.trigger_;
    // Layer 3 becomes the bit 8, which is what queries test against a `LayerMask`.
    model.filter.categoryBits = 1 << layer.index;
    // Triggers are in Box2D only to be found; the contact tracker works out what they overlap.
    model.filter.maskBits = collider.trigger_ ? 0 : LayerTable::Instance().MetBy(layer).bits;

    collider.fixtures_ = CreateFixtures(*collider.body_, model, collider.Geometry(), toBody);
    collider.builtWith_ = toBody;
    collider.reshaped_ = false;
    if (collider.fixtures_.empty()) {
        // Gives back the static body too, if there is one. With `body_` null, the next look at the
        // collider tries to build again.
        Detach(collider);
    } else if (collider.trigger_) {
        // Listed only with fixtures and a body, both of which the contact tracker uses without
        // asking.
        triggers_.push_back(&collider);
    }
}

void PhysicsWorld::Detach(Collider& collider) {
    if (!collider.body_) return;
    // Asks the fixture rather than `trigger_`, which may have changed since the build.
    if (!collider.fixtures_.empty() && collider.fixtures_.front()->IsSensor()) std::erase(triggers_, &collider);
    for (b2Fixture* fixture : std::exchange(collider.fixtures_, {})) collider.body_->DestroyFixture(fixture);
    if (std::exchange(collider.ownsBody_, false)) world_->DestroyBody(collider.body_);
    collider.body_ = nullptr;
}

void PhysicsWorld::Run() {
    Synchronised();
    // Contained one by one, so that a body with bad values does not keep the others from being
    // stepped.
    for (RigidBody* body : bodies_) Faults::Contain(body, [&] { ApplySettings(*body); });
    world_->Step(Time::FixedStep(), kVelocityIterations, kPositionIterations);
    for (RigidBody* body : bodies_) ReadBack(*body);
    // Reading back may have carried colliders and kinematic bodies along with their parents; they
    // must be in place before overlaps are sought.
    contacts_.Update(Synchronised(), triggers_);
}

void PhysicsWorld::ApplySettings(RigidBody& body) {
    b2Body& simulated = *body.body_;
    simulated.SetType(body.kinematic ? b2_kinematicBody : b2_dynamicBody);
    simulated.SetGravityScale(body.gravityScale);
    simulated.SetLinearDamping(body.linearDamping);
    simulated.SetAngularDamping(body.angularDamping);
    if (simulated.IsFixedRotation() != body.fixedRotation) {
        simulated.SetFixedRotation(body.fixedRotation);
        body.reshaped_ = true;
    }

    // Box2D works the mass out anew whenever it likes, so it is compared rather than remembered.
    const float mass = body.Mass();
    // For a kinematic body the `exchange` is not reached, so `reshaped_` stays set until the body
    // turns dynamic.
    if (!body.kinematic && (std::exchange(body.reshaped_, false) || simulated.GetMass() != mass)) {
        // The centre of mass is put at the origin, so the body turns about its object's position
        // wherever its colliders lie.
        const b2MassData massData{mass, b2Vec2_zero, mass * InertiaPerMass(simulated)};
        simulated.SetMassData(&massData);
    }

    if (!std::isfinite(LengthSquared(body.velocity) + LengthSquared(body.force_) + body.angularVelocity +
                       body.torque_)) {
        // Without this the same bad values would fail again at every step.
        body.Stop();
        throw std::runtime_error("its velocity or a force on it is not a number");
    }
    simulated.SetLinearVelocity(ToMetres(body.velocity));
    simulated.SetAngularVelocity(body.fixedRotation ? 0 : ToRadians(body.angularVelocity));
    // Emptied for kinematic bodies as well, on which Box2D ignores forces, so nothing is saved up
    // for later.
    simulated.ApplyForceToCenter(ToMetres(std::exchange(body.force_, Vec2(0))), true);
    // A torque contains length squared, hence the factor twice.
    simulated.ApplyTorque(std::exchange(body.torque_, 0) * kMetresPerUnit * kMetresPerUnit, true);
}

void PhysicsWorld::ReadBack(RigidBody& body) {
    const b2Body& simulated = *body.body_;
    body.velocity = ToUnits(simulated.GetLinearVelocity());
    body.angularVelocity = ToDegrees(simulated.GetAngularVelocity());
    // A kinematic body at rest has not moved, so its object is left alone.
    if (body.kinematic && body.velocity == Vec2(0) && body.angularVelocity == 0) return;

    beingReadBack_ = &body;
    // A fixed rotation is taken from the object, sparing it the rounding of a trip through
    // radians.
    const float rotation = body.fixedRotation ? body.Object().Rotation() : WrapAngle(ToDegrees(simulated.GetAngle()));
    // This comes back to `NoteMoved` through `OnPoseChanged`; `beingReadBack_` tells it that Box2D
    // already has this pose.
    body.Object().GlideTo(ToUnits(simulated.GetPosition()), rotation, PoseChange::Simulated);
    beingReadBack_ = nullptr;
}

}  // namespace kelvarra
