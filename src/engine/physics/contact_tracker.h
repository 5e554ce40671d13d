#pragma once

#include <utility>
#include <vector>

#include "engine/physics/collider.h"

class b2World;

namespace kelvarra {

/// Finds what touches after each physics step, and tells the components what began, lasts and ended.
/// Nothing is called from inside the step, so a callback may change whatever it likes.
class ContactTracker {
public:
    void Update(b2World& world, const std::vector<Collider*>& triggers);

private:
    enum class Change { Enter, Stay, Exit };

    struct Touch {
        std::pair<uint64_t, uint64_t> serials;
        Ref<Collider> first;
        Ref<Collider> second;
        bool isTrigger;
        /// As `first` sees them.
        std::vector<ContactPoint> points;
    };

    static Touch Pair(Collider& a, Collider& b, bool isTrigger);
    static void FindCollisions(b2World& world, std::vector<Touch>& touches);
    static void FindOverlaps(const b2World& world, Collider& trigger, std::vector<Touch>& touches);
    static void MergeRepeats(std::vector<Touch>& touches);
    static void Tell(Touch touch, Change change);
    static void TellOne(const Collision& collision, bool isTrigger, Change change);

    /// Ordered by their serials.
    std::vector<Touch> touches_;
};

}  // namespace kelvarra
