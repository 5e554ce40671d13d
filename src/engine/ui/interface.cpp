/*
 * Rebuilds the lists of what is drawn and what can be touched, and answers questions from them.
 * `Run` animates the elements, lays out the root canvases and sends `Collect` down each tree with
 * a `Look` that gathers changes on the way. `Draw` takes the graphics from the lowest order up,
 * and `ControlAt` searches the controls from the other end, so what is on top is touched first.
 * The lists stay as they are until the next `Run`, so their users check for widgets that have
 * since gone.
 */
#include "engine/ui/interface.h"

#include <algorithm>

#include "engine/graphics/graphics.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/ui_element.h"

namespace kelvarra {
namespace {

/// Outlines and text that is not shrunk reach outside their rectangle.
constexpr float kCullingMargin = 48;

/// Where a tap is tried, as fractions of the control: its middle, then towards its corners.
constexpr Vec2 kTapSpots[] = {{0.5f, 0.5f}, {0.1f, 0.1f}, {0.9f, 0.1f}, {0.1f, 0.9f}, {0.9f, 0.9f}};

Interface::Reach ReachOfShown(const Control& control, const Look& look) {
    if (!control.IsReachable()) return {.obstacle = "is hidden"};
    const Bounds area = control.CanvasBox().Intersection(look.inputClip);
    if (area.IsEmpty()) return {.obstacle = "is out of view"};
    // A control whose middle is covered may still be tapped nearer a corner. The spots are spread
    // over the part inside the clip, so none of them is cut away.
    for (const Vec2 spot : kTapSpots) {
        const Vec2 point = area.min + area.Size() * spot;
        if (Interface::ControlAt(point) == &control) return {Canvas::ToScreen(point)};
    }
    // The middle was the first spot tried, so the control found here cannot be the one that was
    // asked about.
    const Control* cover = Interface::ControlAt(area.Center());
    return {.obstacle = cover ? "is covered by " + cover->Object().Path() : "is out of view"};
}

}  // namespace

Interface::Interface() : System(Stage::Layout), router_(std::make_unique<PointerRouter>()) {
    Input::SetOverlay(router_.get());
    Graphics::OnDrawInterface.Subscribe(this, &Interface::Draw);
}

Interface::~Interface() {
    // The input system holds a plain pointer to the router, which is destroyed together with this
    // object.
    Input::SetOverlay(nullptr);
}

void Interface::Add(Canvas& canvas) {
    Self().canvases_.emplace_back(canvas);
}

void Interface::Add(UiElement& element) {
    Self().elements_.emplace_back(element);
}

void Interface::AnimateElements(float seconds) {
    auto& elements = Self().elements_;
    std::erase_if(elements, [](const Ref<UiElement>& element) { return !element; });
    // By index: what an element raises may bring others into being.
    for (size_t i = 0; i < elements.size(); ++i) elements[i]->Animate(seconds);
}

void Interface::Run() {
    // Goes before layout and collection, so that what the elements change shows in this same
    // frame. Real time keeps them moving while the game is paused.
    AnimateElements(Time::Delta(Clock::Real));
    std::erase_if(canvases_, [](const Ref<Canvas>& canvas) { return !canvas; });
    drawn_.clear();
    controls_.clear();
    const Bounds screen = Canvas::Area();
    for (const Ref<Canvas>& canvas : canvases_) {
        if (!canvas->IsRunning() || !canvas->IsRoot()) continue;
        canvas->LayOut();
        // Each root canvas starts from a fresh `Look`, so nothing carries over from one to the
        // next.
        Collect(canvas->Object(), {.drawnClip = screen, .inputClip = screen});
    }
    const auto order = [](const Shown& shown) { return shown.look.order; };
    for (std::vector<Shown>* list : {&drawn_, &controls_}) {
        // The sort is stable, so widgets of equal order stay in tree order, with children and
        // later siblings on top.
        if (!std::ranges::is_sorted(*list, {}, order)) std::ranges::stable_sort(*list, {}, order);
    }
}

void Interface::Collect(const SceneObject& object, Look look) {
    bool hidden = !object.IsActive() || object.IsDestroyed() || object.LocalScale().x * object.LocalScale().y == 0;
    if (hidden) return;
    // All widgets on the object change the look before any is recorded below, so a group also
    // affects a graphic that comes before it on the same object.
    Widget::ForEachOn(object, [&](const Widget& widget) {
        hidden |= widget.HidesTree();
        widget.Restyle(look);
    });
    if (hidden) return;

    Widget::ForEachOn(object, [&](Widget& widget) {
        // Controls are recorded even at zero opacity or outside the clip; `ControlAt` checks the
        // clip and `IsReachable` when it is asked.
        if (widget.Type().IsA(TypeOf<Control>())) controls_.push_back({widget, look});
        if (!widget.Type().IsA(TypeOf<Graphic>()) || look.opacity <= 0) return;
        const Bounds area = look.motion.Enclose(widget.CanvasBox()).Expanded(kCullingMargin);
        // Only this graphic is left out when it is out of view. The children are still visited, as
        // they may lie outside their parent's rectangle.
        if (area.Overlaps(look.drawnClip)) drawn_.push_back({widget, look});
    });
    // `Collect` takes the look by value, so what one child does to it never reaches its siblings.
    for (const auto& child : object.Children()) Collect(*child, look);
}

void Interface::Draw(DrawList& list) const {
    for (const auto& [widget, look] : drawn_) {
        if (!widget || look.drawnClip.IsEmpty()) continue;
        list.PushClip(look.drawnClip);
        static_cast<const Graphic&>(*widget).Draw(list, look.motion * widget->Object().DrawnMatrix(), look);
        list.PopClip();
    }
}

Control* Interface::ControlAt(Vec2 point) {
    // The topmost control touched only in its padding. If a small button lies on a panel, the
    // panel's box contains the button's centre and the button wins. If the point is inside a
    // neighbour that does not contain that centre, the neighbour wins.
    Control* nearMiss = nullptr;
    const auto& controls = Controls();
    for (auto shown = controls.rbegin(); shown != controls.rend(); ++shown) {
        auto* control = static_cast<Control*>(shown->widget.Get());
        if (!control || !shown->look.inputClip.Contains(point)) continue;
        if (!control->HitArea().Contains(point) || !control->IsReachable()) continue;
        const Bounds box = control->CanvasBox();
        // The padding of a control gives way to its neighbours, but not to what the control lies on.
        if (box.Contains(point)) return nearMiss && box.Contains(nearMiss->CanvasBox().Center()) ? nearMiss : control;
        if (!nearMiss) nearMiss = control;
    }
    return nearMiss;
}

Interface::Reach Interface::ReachOf(const SceneObject& object) {
    // The search goes upwards, so asking about a label inside a button gives the answer for the
    // button.
    const Ref<Control> control = object.FindInParents<Control>();
    if (!control) return {.obstacle = "is not a control"};
    const auto shown = std::ranges::find_if(Controls(), [&](const Shown& each) { return each.widget == control; });
    if (shown == Controls().end() || !object.IsActive()) return {.obstacle = "is hidden"};
    const Reach reach = ReachOfShown(*control, shown->look);
    // The lock is looked at last, so a control that is both covered and locked is reported as
    // covered.
    return reach.screenPoint && control->IsLocked() ? Reach{.obstacle = "is not interactable"} : reach;
}

std::vector<Ref<SceneObject>> Interface::Tappable() {
    std::vector<Ref<SceneObject>> objects;
    for (const auto& [widget, look] : Controls()) {
        const auto* control = static_cast<const Control*>(widget.Get());
        // The reach is tested last because it may call `ControlAt` up to six times, and each call
        // can walk the whole list.
        if (control && control->AnswersTaps() && !control->IsLocked() && ReachOfShown(*control, look).screenPoint) {
            objects.emplace_back(control->Object());
        }
    }
    return objects;
}

}  // namespace kelvarra
