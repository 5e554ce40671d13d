/*
 * Decides whether a control can take input and gives small controls a larger area to touch.
 */
#include "engine/ui/control.h"

#include "engine/data/schema.h"

namespace kelvarra {

KV_REGISTER(Control, Widget);
KV_REGISTER(Blocker, Control);

namespace {

constexpr float kThumbSize = 64;

}  // namespace

bool Control::IsReachable() const {
    bool reachable = IsRunning();
    // Climbs to the root, so a single widget that refuses input, such as a group with zero
    // opacity, shuts off everything below it.
    for (const SceneObject* object = &Object(); object && reachable; object = object->Parent()) {
        ForEachOn(*object, [&](const Widget& widget) { reachable &= widget.AdmitsInput(); });
    }
    return reachable;
}

Bounds Control::ThumbArea(float padding) const {
    const Bounds box = CanvasBox();
    // Each axis is handled by itself: a 100 by 20 box with padding 8 becomes 116 by 64 around the
    // same centre.
    return Bounds::Around(box.Center(), glm::max(box.Size() + 2 * padding, kThumbSize));
}

}  // namespace kelvarra
