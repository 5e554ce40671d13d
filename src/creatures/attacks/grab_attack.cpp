/*
 * Takes hold of bodies in its trigger, chews on them at intervals and lets go of all of them
 * together. The first body held starts two routines on the owner: one chews, the other watches for
 * the moment when nothing held is left and calls Release. Release stops both, empties the list and
 * frees each body with a bite or a throw. What cannot be grabbed is bitten on contact.
 */
#include "creatures/attacks/grab_attack.h"

#include "core/sound/sound_manager.h"
#include "creatures/attacks/bite_attack.h"
#include "creatures/life/destructible.h"
#include "engine/data/schema.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "levels/level_manager.h"
#include "player/player.h"

namespace kelvarra {
namespace {

constexpr float kCheckSeconds = 0.1f;
constexpr float kChewShare = 0.5f;
constexpr float kThrowSpeed = 55;

bool IsStillThere(const Ref<RigidBody>& body) {
    return body && body->Object().IsActive();
}

// While this holds, Release drops its list without unparenting, biting or throwing the bodies.
bool IsLevelEnding() {
    return LevelManager::Instance && LevelManager::Instance->IsDestroyed();
}

}  // namespace

KV_REGISTER(GrabAttack, Attack);

void GrabAttack::Describe(Schema<GrabAttack>& type) {
    type.Field("grabTransform", &GrabAttack::grabTransform).Required();
    type.Field("grabMask", &GrabAttack::grabMask);
    type.Field("life", &GrabAttack::life);
    type.Field("isDamagableTime", &GrabAttack::isDamagableTime).AtLeast(0);
    type.Field("damageInterval", &GrabAttack::damageInterval).Above(0);
    type.Operation("Release", &GrabAttack::Release);
}

void GrabAttack::Validate() const {
    Expect(static_cast<bool>(creature), "a grab needs the creature that it belongs to");
}

void GrabAttack::OnTriggerStay(Collider& other) {
    if (const Ref<RigidBody> body = other.Find<RigidBody>(); body && CanGrab(*body)) {
        const Ref<Player> fish = other.Find<Player>();
        // A player in a frenzy is neither grabbed nor bitten, since the other branch is for bodies
        // that fail CanGrab.
        if (!fish || !fish->hasFrenzy) Grab(*body);
    } else if (const Ref<Destructible> target = other.Find<Destructible>()) {
        target->TakeDamage(Bite());
    }
}

bool GrabAttack::CanGrab(const RigidBody& body) const {
    // Grab makes a body kinematic, so this test also keeps a held one from being listed twice. The
    // last test spares the grabber's own body.
    const SceneObject& object = body.Object();
    return isActive && !body.kinematic && grabMask.Contains(object.GetLayer()) && !object.HasTag("NotGrabable") &&
           !Object().IsWithin(object);
}

void GrabAttack::Grab(RigidBody& body) {
    body.kinematic = true;
    body.SetEnabled(false);
    body.Object().SetParent(grabTransform.Get());
    body.Object().SetLocalPosition(Vec2(0));
    grabbedObjects.emplace_back(body);
    // Later bodies join the grab in progress; a second pair of routines would chew twice as often.
    if (grabbedObjects.size() > 1) return;

    SoundManager::PlayRandomSfx(OwnerSource(), attackHitSfx);
    creature->Animate("IsGrabing", true);
    // On the owner, because the grab's own object may be switched off while it holds on.
    watching_ = creature->StartRoutine(ReleaseWhenEmpty());
    chewing_ = creature->StartRoutine(Chew());
}

Routine GrabAttack::ReleaseWhenEmpty() {
    // Waits before it looks, and goes on while at least one body is there. Bodies that are gone
    // stay listed until Release.
    do {
        co_await Wait(kCheckSeconds);
    } while (std::ranges::any_of(grabbedObjects, IsStillThere));
    Release();
}

Routine GrabAttack::Chew() {
    while (IsGrabbing()) {
        // Iterates over a copy, because a hit that led to Release would empty the list under the
        // loop.
        for (const Ref<RigidBody>& body : std::vector(grabbedObjects)) {
            if (!IsStillThere(body)) continue;
            SoundManager::PlayRandomSfx(Bite().attackHitSfx);
            if (const auto prey = body->Find<Destructible>()) {
                // The extra damage is negative: a bite of 10 passes -5, which leaves half of it
                // for a chew.
                prey->TakeDamage(Bite(), false, (kChewShare - 1) * Bite().damage);
            }
        }
        co_await Wait(damageInterval);
    }
}

void GrabAttack::Release() {
    watching_.Stop();
    chewing_.Stop();
    if (life) life->ProtectFor(isDamagableTime);
    // The list is emptied first, so IsGrabbing is already false during the last bites and a nested
    // Release finds nothing to free.
    for (const Ref<RigidBody>& body : std::exchange(grabbedObjects, {})) {
        if (body && !IsLevelEnding()) LetGo(*body);
    }
    if (creature) creature->Animate("IsGrabing", false);
}

void GrabAttack::LetGo(RigidBody& body) {
    SceneObject& object = body.Object();
    object.SetParent(nullptr);
    // A mirrored parent can leave a negative scale behind; -1 becomes 1.
    object.SetLocalScale(glm::abs(object.LocalScale()));
    // Made dynamic again before the throw, since an impulse does not move a kinematic body.
    body.kinematic = false;
    body.SetEnabled(true);
    if (const auto prey = body.Find<Destructible>()) {
        prey->TakeDamage(Bite());
    } else {
        body.AddImpulse(Object().Right() * body.Mass() * kThrowSpeed);
    }
}

Attack& GrabAttack::Bite() {
    if (creature && creature->biteAttack) return *creature->biteAttack;
    return *this;
}

}  // namespace kelvarra
