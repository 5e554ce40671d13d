/*
 * Places a marker by anchoring its rect at the linked object's viewport position, clamped to the
 * screen.
 */
#include "ui/hud/canvas_track.h"

#include "engine/data/schema.h"
#include "engine/graphics/camera.h"
#include "engine/ui/rect.h"

namespace kelvarra {

KV_REGISTER(CanvasTrack, Component);

void CanvasTrack::Describe(Schema<CanvasTrack>& type) {
    type.Field("rect", &CanvasTrack::rect).Required();
    type.Field("displayIcon", &CanvasTrack::displayIcon).Required();
    type.Field("linkedObject", &CanvasTrack::linkedObject);
    type.Field("_displayInside", &CanvasTrack::_displayInside);
}

void CanvasTrack::OnLateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    // With no camera, or with a linked object that is unset or inactive, there is nothing to point
    // at, so the icon is hidden.
    if (!camera || !linkedObject || !linkedObject->IsActive()) return displayIcon->SetActive(false);
    const Vec2 seen = camera->WorldToViewport(linkedObject->DrawnPosition(), linkedObject->Depth());
    const Vec2 onScreen = glm::clamp(seen, 0.f, 1.f);
    rect->anchor = Anchor::At(onScreen.x, onScreen.y);
    // Clamping changes only a point outside the screen: (1.3, 0.4) becomes (1, 0.4), so the icon
    // shows at the right edge. (0.5, 0.4) stays as it is, and then `_displayInside` decides.
    displayIcon->SetActive(onScreen != seen || _displayInside);
}

}  // namespace kelvarra
