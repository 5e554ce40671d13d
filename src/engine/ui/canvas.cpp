/*
 * Fits a root canvas to the screen and converts points between canvas and screen. A nested canvas
 * passes layout on to the canvas above it and otherwise only changes the `Look` of its part of the
 * tree.
 */
#include "engine/ui/canvas.h"

#include "engine/data/schema.h"
#include "engine/graphics/screen.h"
#include "engine/ui/interface.h"
#include "engine/ui/layout.h"

namespace kelvarra {

KV_REGISTER(Canvas, Widget);

void Canvas::Describe(Schema<Canvas>& type) {
    type.Field("order", &Canvas::order);
    type.Field("unclipped", &Canvas::unclipped);
    type.Operation("SetOrder", [](Canvas& canvas, int value) { canvas.order = value; });
}

Bounds Canvas::Area() {
    return Bounds::Around(Vec2(0), Screen::CanvasSize());
}

Vec2 Canvas::ToScreen(Vec2 canvasPoint) {
    return Screen::CanvasToScreen().Point(canvasPoint);
}

Vec2 Canvas::FromScreen(Vec2 screenPoint) {
    return Screen::CanvasToScreen().Inverse().Point(screenPoint);
}

bool Canvas::IsRoot() const {
    // The search starts at the parent, since one from this object would find this very canvas.
    return !Object().Parent() || !Object().Parent()->FindInParents<Canvas>();
}

void Canvas::LayOut() {
    const SceneObject* parent = Object().Parent();
    // A canvas without a parent is a root, so `parent` is not null here.
    if (!IsRoot()) return parent->FindInParents<Canvas>()->LayOut();
    // It stays on the screen wherever in the world its parent is.
    const Vec2 middle = parent ? parent->Matrix().Inverse().origin : Vec2(0);
    // The middle is the world's origin as the parent sees it: under an unscaled, unturned parent
    // at (300, 0) it is (-300, 0), which cancels the offset.
    Layout(Object()).AnchorIn(Bounds::Around(middle, Screen::CanvasSize()));
}

void Canvas::OnWake() {
    Interface::Add(*this);
}

void Canvas::OnStart() {
    if (IsRoot()) LayOut();
}

void Canvas::Restyle(Look& look) const {
    look.order += order;
    // Replaces the clips inherited from above, for this canvas and whatever lies below it.
    if (unclipped) look.drawnClip = look.inputClip = Area();
}

}  // namespace kelvarra
