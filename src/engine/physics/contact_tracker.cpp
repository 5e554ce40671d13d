/*
 * Works out which colliders touch after a step and turns the difference from the previous update
 * into enter, stay and exit callbacks. Solid contacts come from Box2D's contact list and trigger
 * overlaps from separate queries, but both end up in one list of pairs keyed by serials. That list
 * must be merged and sorted before it is compared with the old one, because the lookup is a binary
 * search. Callbacks start once the new list is stored.
 */
#include "engine/physics/contact_tracker.h"

#include "engine/physics/box2d_bridge.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/layer_table.h"

namespace kelvarra {

void ContactTracker::Update(b2World& world, const std::vector<Collider*>& triggers) {
    std::vector<Touch> now;
    FindCollisions(world, now);
    for (Collider* trigger : triggers) FindOverlaps(world, *trigger, now);
    MergeRepeats(now);

    const std::vector<Touch> before = std::exchange(touches_, std::move(now));
    const auto holds = [](const std::vector<Touch>& touches, const Touch& touch) {
        return std::ranges::binary_search(touches, touch.serials, {}, &Touch::serials);
    };
    for (const Touch& touch : before) {
        if (!holds(touches_, touch)) Tell(touch, Change::Exit);
    }
    // A new pair hears Enter and then Stay in the same update.
    for (const Touch& touch : touches_) {
        if (!holds(before, touch)) Tell(touch, Change::Enter);
        Tell(touch, Change::Stay);
    }
}

// Puts the lower serial first, so that two colliders give the same key whichever is named first:
// serials 7 and 3 become {3, 7}. The swap happens at most once.
ContactTracker::Touch ContactTracker::Pair(Collider& a, Collider& b, bool isTrigger) {
    if (a.serial_ > b.serial_) return Pair(b, a, isTrigger);
    return {{a.serial_, b.serial_}, a, b, isTrigger};
}

void ContactTracker::FindCollisions(b2World& world, std::vector<Touch>& touches) {
    for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
        if (!contact->IsTouching()) continue;
        Collider& a = ColliderOf(*contact->GetFixtureA());
        Touch& touch = touches.emplace_back(Pair(a, ColliderOf(*contact->GetFixtureB()), false));
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        // Box2D's normal points from A to B. It is stored pointing towards `first`: with A on the
        // left, (1, 0) is kept if `first` is B and becomes (-1, 0) if it is A.
        const Vec2 fromA(manifold.normal.x, manifold.normal.y);
        for (int i = 0; i < contact->GetManifold()->pointCount; ++i) {
            touch.points.push_back({ToUnits(manifold.points[i]), touch.first == &a ? -fromA : fromA});
        }
    }
}

// Box2D's own sensors are blind unless one body is dynamic, and keep a dear contact for every near miss.
void ContactTracker::FindOverlaps(const b2World& world, Collider& trigger, std::vector<Touch>& touches) {
    const LayerMask met = LayerTable::Instance().MetBy(trigger.Object().GetLayer());
    const auto wanted = [&](b2Fixture& other) {
        // Two overlapping triggers could each find the other. Of serials 3 and 7, the pair is
        // recorded while 3 is looked at and skipped while 7 is.
        const bool foundFromItsSide = other.IsSensor() && ColliderOf(other).serial_ < trigger.serial_;
        return (other.GetFilterData().categoryBits & met.bits) != 0 && other.GetBody() != trigger.body_ &&
               !foundFromItsSide;
    };
    const auto found = [&](b2Fixture& other) { touches.push_back(Pair(trigger, ColliderOf(other), true)); };
    for (const b2Fixture* fixture : trigger.fixtures_) {
        const b2Shape& shape = *fixture->GetShape();
        // A chain has a child for each of its edges, and they are queried one by one.
        for (int piece = 0; piece < shape.GetChildCount(); ++piece) {
            ForEachOverlap(world, shape, piece, trigger.body_->GetTransform(), wanted, found);
        }
    }
}

/// A collider of several fixtures touches another once, with all their points.
void ContactTracker::MergeRepeats(std::vector<Touch>& touches) {
    // Sorting brings repeats side by side and gives the order that `Update` searches by. Being
    // stable, it keeps the points in the order they were found.
    std::ranges::stable_sort(touches, {}, &Touch::serials);
    std::vector<Touch> merged;
    merged.reserve(touches.size());
    for (Touch& touch : touches) {
        if (merged.empty() || merged.back().serials != touch.serials) {
            merged.push_back(std::move(touch));
        } else {
            // The normals can be joined as they are, since `Pair` chose the same `first` for both.
            std::ranges::copy(touch.points, std::back_inserter(merged.back().points));
        }
    }
    touches = std::move(merged);
}

// Takes a copy because it clears the points or turns their normals round. An exit is told even if
// a collider has stopped running, as long as both still exist.
void ContactTracker::Tell(Touch touch, Change change) {
    if (!touch.first || !touch.second) return;
    if (change == Change::Exit) {
        touch.points.clear();
    } else if (!touch.first->IsRunning() || !touch.second->IsRunning()) {
        return;
    }
    TellOne({*touch.first, *touch.second, touch.points}, touch.isTrigger, change);
    for (ContactPoint& point : touch.points) point.normal = -point.normal;
    TellOne({*touch.second, *touch.first, touch.points}, touch.isTrigger, change);
}

void ContactTracker::TellOne(const Collision& collision, bool isTrigger, Change change) {
    // Indexed by the value of `Change`, so the order must stay Enter, Stay, Exit.
    static constexpr std::array kTriggerCallbacks{&Component::OnTriggerEnter, &Component::OnTriggerStay,
                                                  &Component::OnTriggerExit};
    static constexpr std::array kCollisionCallbacks{&Component::OnCollisionEnter, &Component::OnCollisionStay,
                                                    &Component::OnCollisionExit};
    const auto notify = [&](SceneObject& object) {
        if (isTrigger) {
            object.Notify(kTriggerCallbacks[static_cast<size_t>(change)], collision.other);
        } else {
            object.Notify(kCollisionCallbacks[static_cast<size_t>(change)], collision);
        }
    };
    const Ref<RigidBody> body = collision.own.Body();
    notify(collision.own.Object());
    // A collider below its body's object reports to both objects; one on the same object must not
    // report twice.
    if (body && &body->Object() != &collision.own.Object()) notify(body->Object());
}

}  // namespace kelvarra
