/*
 * Keeps a grip for each pointer that has pressed a control, from the press until it is released,
 * cancelled or its control is lost. Movement can pass the grip to a scroll view around the
 * control, and from then on drags and the end go to the view instead. Polling first ends the lost
 * grips and then gives the reachable controls their turn, the last drawn first.
 */
#include "engine/ui/pointer_router.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/interface.h"
#include "engine/ui/scroll_view.h"

namespace kelvarra {
namespace {

/// How far a finger may wander, in canvas units, and still be tapping.
constexpr float kTapSlop = 12;

/// The nearest scroll view round `control` that runs along `movement`, or failing that the nearest of all.
ScrollView* ViewAround(const Control& control, Vec2 movement = Vec2(0)) {
    // A movement of (10, 4) looks for a view along x, passing over a vertical list inside a
    // horizontal one. If none runs that way, the nearest view still takes it. Equal distances
    // count as vertical.
    const int axis = std::abs(movement.x) > std::abs(movement.y) ? 0 : 1;
    ScrollView* nearest = nullptr;
    for (const SceneObject* object = &control.Object(); object; object = object->Parent()) {
        ScrollView* view = object->Find<ScrollView>().Get();
        if (!view || !view->IsRunning()) continue;
        if (view->Axis() == axis || movement == Vec2(0)) return view;
        if (!nearest) nearest = view;
    }
    return nearest;
}

}  // namespace

bool PointerRouter::Covers(Vec2 screenPoint) const {
    return Interface::ControlAt(Canvas::FromScreen(screenPoint)) != nullptr;
}

bool PointerRouter::Press(const Pointer& pointer) {
    const Vec2 point = Canvas::FromScreen(pointer.position);
    Control* control = Interface::ControlAt(point);
    if (!control) return false;
    ScrollView* view = ViewAround(*control);
    // A second finger on a held control or a scrolling view is taken but gets no grip, so its
    // later drags and release do nothing here.
    if (IsHeld(*control, view)) return true;

    Grip& grip = grips_[pointer.id] = {control, nullptr, point};
    control->OnPress(point);
    // A touch on a moving list means to stop it, not to tap whatever happens to be passing.
    if (view && view->IsCoasting()) BeginScrolling(grip, *view, point);
    return true;
}

void PointerRouter::Drag(const Pointer& pointer) {
    const auto found = grips_.find(pointer.id);
    if (found == grips_.end() || !found->second.control) return;
    Grip& grip = found->second;
    const Vec2 point = Canvas::FromScreen(pointer.position);
    if (!grip.scrolled && glm::distance(point, grip.start) > kTapSlop) {
        // The view is grabbed at the starting point and dragged to the present one just below, so
        // the distance covered within the slop is not lost. Without a view the control keeps the
        // drag, however far it goes.
        if (ScrollView* view = ViewAround(*grip.control, point - grip.start)) BeginScrolling(grip, *view, grip.start);
    }
    if (grip.scrolled) {
        grip.scrolled->Drag(point);
    } else {
        grip.control->OnDrag(point);
    }
}

void PointerRouter::Release(const Pointer& pointer) {
    const auto ended = grips_.extract(pointer.id);
    if (!ended) return;
    const Control* control = ended.mapped().control.Get();
    const Vec2 point = Canvas::FromScreen(pointer.position);
    // The tap counts only if the finger lifts over the control it pressed. The grip has already
    // left the map, so a callback cannot find it there.
    End(ended.mapped(), control && control->IsReachable() && control->HitArea().Contains(point));
}

void PointerRouter::Scroll(Vec2 screenPoint, Vec2 notches) {
    const Control* control = Interface::ControlAt(Canvas::FromScreen(screenPoint));
    if (ScrollView* view = control ? ViewAround(*control, notches) : nullptr) view->Wheel(notches);
}

void PointerRouter::Cancel() {
    // The map is emptied before the callbacks run, so they cannot disturb the loop over it.
    for (const auto& [id, grip] : std::exchange(grips_, {})) End(grip, false);
}

void PointerRouter::Poll() {
    // Screens that have just started, unseen, are put away before they would get their first update.
    Interface::AnimateElements(0);
    std::erase_if(grips_, [](const auto& entry) {
        const Grip& grip = entry.second;
        const bool lost = !grip.control || !grip.control->IsReachable();
        // A control that still exists but cannot be reached gets its release, untapped; one that
        // is gone has nothing left to tell.
        if (lost) End(grip, false);
        return lost;
    });
    const auto& controls = Interface::Controls();
    for (auto shown = controls.rbegin(); shown != controls.rend(); ++shown) {
        auto* control = static_cast<Control*>(shown->widget.Get());
        // A control may have gone or become unreachable since the list was made, so this is
        // checked right before its turn.
        if (control && control->IsReachable()) Faults::Contain(control, [&] { control->OnPoll(); });
    }
}

bool PointerRouter::IsHeld(const Control& control, const ScrollView* view) const {
    return std::ranges::any_of(grips_, [&](const auto& entry) {
        return entry.second.control == &control || (view && entry.second.scrolled == view);
    });
}

void PointerRouter::BeginScrolling(Grip& grip, ScrollView& view, Vec2 point) {
    // The pressed control must hear of its release before the grip forgets it, and untapped, so
    // that scrolling does not set it off.
    grip.control->OnRelease(false);
    // The check for lost grips now watches the view's own control, so the pressed item may vanish
    // without ending the scroll. The view's object needs a Control for this, or the next poll
    // drops the grip.
    grip.control = view.Find<Control>();
    grip.scrolled = view;
    view.Grab(point);
}

void PointerRouter::End(const Grip& grip, bool tapped) {
    if (grip.scrolled) {
        grip.scrolled->LetGo();
    } else if (grip.control) {
        grip.control->OnRelease(tapped);
    }
}

}  // namespace kelvarra
