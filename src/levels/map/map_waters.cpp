/*
 * Cross-fades the map's backdrops as the camera moves sideways. At the start it records each
 * backdrop's renderers with their authored alpha; then each late update picks the current
 * backdrop, moves every presence towards 1 or 0, and applies it as alpha. The names follow the
 * same choice, matched to backdrops by index.
 */
#include "levels/map/map_waters.h"

#include "engine/data/schema.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "levels/map/water_name.h"

namespace kelvarra {

KV_REGISTER(MapWaters, Component);

void MapWaters::Describe(Schema<MapWaters>& type) {
    type.Field("fadeSeconds", &MapWaters::fadeSeconds).Above(0);
    type.Field("names", &MapWaters::names);
}

void MapWaters::Validate() const {
    Expect(names.empty() || names.size() == Object().Children().size(), "a name for each backdrop, or none");
}

void MapWaters::OnStart() {
    for (const auto& child : Object().Children()) {
        Backdrop& backdrop = backdrops_.emplace_back(Backdrop{*child});
        for (const Ref<Renderer>& renderer : child->FindAllInChildren<Renderer>()) {
            // The authored alpha has to be kept, since `Show` overwrites the renderer's own each
            // frame.
            backdrop.layers.push_back({renderer, renderer->color.a});
        }
    }
}

// Needs at least one backdrop. The search skips the first, so a camera left of them all still gets
// that one. With backdrops at 0, 50 and 100 and the camera at 60, the third is the first beyond,
// and the second is returned.
const MapWaters::Backdrop& MapWaters::Current() const {
    const float x = Camera::Main()->Position().x;
    const auto beyond = std::find_if(backdrops_.begin() + 1, backdrops_.end(),
                                     [x](const Backdrop& backdrop) { return backdrop.object->Position().x > x; });
    return *(beyond - 1);
}

void MapWaters::OnLateUpdate() {
    if (backdrops_.empty()) return;
    const Backdrop& current = Current();
    // While nothing has any presence yet, a full step shows the current backdrop at once instead
    // of fading it in.
    const bool opening = std::ranges::none_of(backdrops_, &Backdrop::presence);
    const float step = opening ? 1 : Time::Delta(Clock::Real) / fadeSeconds;
    bool isHindmost = true;
    for (Backdrop& backdrop : backdrops_) {
        backdrop.presence = std::clamp(backdrop.presence + (&backdrop == &current ? step : -step), 0.f, 1.f);
        // The exchange is reached only for a backdrop with presence, so the first such one in the
        // list counts as hindmost.
        Show(backdrop, backdrop.presence > 0 && std::exchange(isHindmost, false));
    }
    ShowName(static_cast<size_t>(&current - backdrops_.data()));
}

void MapWaters::ShowName(size_t shown) const {
    // A name waits for the last one to fade away, since both stand in the same corner.
    bool othersGone = true;
    for (size_t index = 0; index < names.size(); ++index) othersGone &= index == shown || names[index]->Shown() == 0;
    for (size_t index = 0; index < names.size(); ++index) names[index]->SetCurrent(index == shown && othersGone);
}

void MapWaters::Show(const Backdrop& backdrop, bool isHindmost) {
    backdrop.object->SetActive(backdrop.presence > 0);
    for (const auto& [renderer, fullAlpha] : backdrop.layers) {
        // One water stays solid, for the others to fade over.
        const bool solid = isHindmost && renderer->sortingLayer == SortingLayer::Water;
        renderer->color.a = fullAlpha * (solid ? 1 : backdrop.presence);
    }
}

}  // namespace kelvarra
