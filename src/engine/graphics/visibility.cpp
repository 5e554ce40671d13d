/*
 * Keeps renderers in a grid of cells and works out once per run which of them the main camera
 * sees. Moves are only noted as they happen; Run refiles the moved ones first, since FindSeen
 * looks just at cells near the view. It then compares the new list with the previous one to switch
 * renderers on and off, and InDrawingOrder sorts the result.
 */
#include "engine/graphics/visibility.h"

#include "engine/graphics/camera.h"

namespace kelvarra {
namespace {

// The depth is negated so that the greatest comes first, at the back; the serial settles ties,
// which keeps the order steady between frames.
auto PlaceInLayer(const Sortable& sortable) {
    return std::tuple(-sortable.Object().Depth(), sortable.order, sortable.Serial());
}

}  // namespace

void Visibility::Add(Renderer& renderer) {
    // Its fields may not be set yet, so it waits in any cell to be measured at the end of the frame.
    grid_.Add(renderer, renderer.cell_.emplace(SightGrid::CellFor(Bounds::Around(renderer.Position(), Vec2(0)), 0)));
    renderer.BoundsChanged();
}

void Visibility::Remove(Renderer& renderer) {
    // Emptying the cell makes a second removal harmless and marks the renderer as not filed, which
    // Run checks.
    if (const auto cell = std::exchange(renderer.cell_, std::nullopt)) grid_.Remove(renderer, *cell);
}

void Visibility::NoteMoved(Renderer& renderer) {
    renderer.moved_ = true;
    moved_.emplace_back(renderer);
}

void Visibility::Refile(Renderer& renderer, const Bounds& reach) {
    const SightGrid::Cell cell = SightGrid::CellFor(reach, renderer.Object().Depth());
    if (cell == renderer.cell_) return;
    Remove(renderer);
    grid_.Add(renderer, renderer.cell_.emplace(cell));
}

void Visibility::Run() {
    for (const Ref<Renderer>& renderer : moved_) {
        if (!renderer) continue;
        renderer->moved_ = false;
        if (renderer->cell_) Faults::Contain(renderer.Get(), [&] { Refile(*renderer, renderer->Reach()); });
    }
    moved_.clear();

    // The old list must be set aside before FindSeen clears and refills the other.
    seenBefore_.swap(seen_);
    FindSeen();
    // Callbacks come last: they may enable, disable or move any renderer.
    for (const Ref<Renderer>& renderer : seen_) {
        // An earlier callback may have removed this renderer.
        if (renderer->cell_) renderer->SetVisible(true);
        if (renderer->visible_) Faults::Contain(renderer.Get(), [&] { renderer->OnVisibleFrame(); });
    }
    for (const Ref<Renderer>& renderer : seenBefore_) {
        // The frame stamp tells whether it was seen again, without a search. With no camera
        // nothing is stamped, so all that were visible are hidden.
        if (renderer && renderer->lastSeenFrame_ != Time::FrameCount()) renderer->SetVisible(false);
    }
}

void Visibility::FindSeen() {
    seen_.clear();
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Bounds view = camera->VisibleArea();
    near_.clear();
    // The candidates are copied out first because Refile changes the grid during the loop.
    grid_.CollectNear(view, near_);
    for (Renderer* renderer : near_) {
        Faults::Contain(renderer, [&] {
            const Bounds reach = renderer->Reach();
            Refile(*renderer, reach);
            const float spread = Camera::Spread(renderer->Object().Depth());
            // The view grows about its centre with the spread: 20 by 10 at 1.5 becomes 30 by 15.
            if (!reach.Overlaps(Bounds::Around(view.Center(), view.Size() * spread))) return;
            renderer->lastSeenFrame_ = Time::FrameCount();
            seen_.emplace_back(renderer);
        });
    }
}

std::vector<const Renderer*> Visibility::InDrawingOrder() const {
    using Place = decltype(PlaceInLayer(std::declval<Sortable&>()));
    std::vector<std::tuple<SortingLayer, Place, Place, const Renderer*>> sorted;
    sorted.reserve(seen_.size());
    for (const Ref<Renderer>& renderer : seen_) {
        if (!renderer || !renderer->visible_) continue;
        const SortingGroup* group = renderer->group_.Get();
        const Place own = PlaceInLayer(*renderer);
        // Members of a group sort by its place first and their own second, so they stay together.
        // At equal depth, a group of order 5 with members -1 and 3 falls whole between lone
        // renderers of order 4 and 6. In another layer than the group's, a renderer sorts alone.
        const bool isGrouped = group && group->sortingLayer == renderer->sortingLayer;
        sorted.emplace_back(renderer->sortingLayer, isGrouped ? PlaceInLayer(*group) : own, own, renderer.Get());
    }
    std::ranges::sort(sorted);

    std::vector<const Renderer*> renderers;
    renderers.reserve(sorted.size());
    for (const auto& entry : sorted) renderers.push_back(std::get<const Renderer*>(entry));
    return renderers;
}

}  // namespace kelvarra
