#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/scene_object.h"

// What blasts and whirls do to everything near them.

namespace kelvarra {

class Attack;

/// The objects that have a collider in a circle: the nearest first, and each once.
class Area {
public:
    /// At most `limit` colliders are looked at.
    Area(Vec2 center, float radius, LayerMask layers, size_t limit = SIZE_MAX);

    /// Whether it found nothing at all.
    bool IsEmpty() const { return objects_.empty(); }
    /// Leaves out `object` and everything below it: a blast spares the one that set it off.
    Area& Except(const SceneObject& object);

    /// Those that have a `T`, leaving out what has been destroyed or deactivated in the meantime.
    template <class T>
    std::vector<Ref<T>> With() const {
        std::vector<Ref<T>> found;
        for (const Ref<SceneObject>& object : objects_) {
            if (!object || !object->IsActive() || object->IsDestroyed()) continue;
            if (Ref<T> component = object->Find<T>()) found.push_back(std::move(component));
        }
        return found;
    }

    /// Hits all that can be hurt. The two options are those of `Destructible::TakeDamage`.
    void Hit(Attack& attack, bool ignoreArmor = false, float addedDmg = 0) const;
    /// The same for creatures alone.
    void HitCreatures(Attack& attack, bool ignoreArmor = false) const;
    /// Draws the bodies towards `point` for one step, the harder the farther they are. A heavy one gets up to
    /// `strength` for each unit of its mass, at random.
    void Pull(Vec2 point, float strength) const;
    /// Throws the bodies away from the centre.
    void KnockBack(float speed) const;
    /// Adds `velocity` to that of each body.
    void Sweep(Vec2 velocity) const;

private:
    Vec2 center_;
    std::vector<Ref<SceneObject>> objects_;
};

}  // namespace kelvarra
