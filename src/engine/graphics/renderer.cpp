/*
 * Keeps a renderer known to Visibility while it is enabled, and tells its object's components when
 * the object as a whole comes into sight or leaves it.
 */
#include "engine/graphics/renderer.h"

#include "engine/data/schema.h"
#include "engine/graphics/visibility.h"

namespace kelvarra {

KV_REGISTER(Renderer, Sortable);

void Renderer::Describe(Schema<Renderer>& type) {
    type.Field("color", &Renderer::color);
    type.Field("material", &Renderer::material);
    type.Field("haze", &Renderer::haze);
    type.Field("margin", &Renderer::margin).AtLeast(0);
}

void Renderer::OnEnable() {
    group_ = Object().FindInParents<SortingGroup>();
    Engine::Get<Visibility>().Add(*this);
}

void Renderer::OnDisable() {
    Engine::Get<Visibility>().Remove(*this);
    SetVisible(false);
}

void Renderer::OnPoseChanged(PoseChange cause) {
    if (cause == PoseChange::Reparented) group_ = Object().FindInParents<SortingGroup>();
    BoundsChanged();
}

void Renderer::BoundsChanged() {
    // A disabled renderer has no cell, and one with `moved_` set needs no second note.
    if (cell_ && !moved_) Engine::Get<Visibility>().NoteMoved(*this);
}

Bounds Renderer::Reach() const {
    const Bounds bounds = WorldBounds();
    // With empty bounds it still counts as a point at its object's position, so it can be in
    // sight.
    if (bounds.IsEmpty()) return {Position(), Position()};
    const Vec2 scale = glm::abs(Object().Scale());
    // A margin of 2 at scale (-3, 1) reaches 6 units.
    return bounds.Expanded(margin * std::max(scale.x, scale.y));
}

void Renderer::SetVisible(bool visible) {
    if (std::exchange(visible_, visible) == visible) return;
    for (const auto& component : Object().Components()) {
        const auto* other = dynamic_cast<const Renderer*>(component.get());
        // Of two visible renderers, the first to be hidden stays silent and the second notifies.
        if (other && other != this && other->visible_) return;
    }
    Object().Notify(visible ? &Component::OnBecameVisible : &Component::OnBecameInvisible);
}

}  // namespace kelvarra
