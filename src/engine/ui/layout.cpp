/*
 * Settles a box for an object, hands it to the object's widgets and then lays out the children
 * within it, going down the tree. Sizes are asked for in the other direction, from the content
 * upwards. An enabled Arranger takes charge of the children that are not loose, while the others
 * follow their own anchors.
 */
#include "engine/ui/layout.h"

#include "engine/data/schema.h"
#include "engine/ui/rect.h"

namespace kelvarra {

KV_REGISTER(Arranger, Widget);

namespace {

template <class T>
T* EnabledOn(const SceneObject& object) {
    // A disabled component counts as absent, so an object whose Rect is off takes up the whole
    // area it is given.
    Component* found = object.Find(TypeOf<T>());
    return found && found->IsEnabled() ? static_cast<T*>(found) : nullptr;
}

bool IsPresent(const SceneObject& object) {
    return object.IsActiveSelf() && !object.IsDestroyed();
}

}  // namespace

Layout::Layout(SceneObject& object) : object_(&object), rect_(EnabledOn<Rect>(object)) {}

std::vector<Layout> Layout::ArrangedIn(const SceneObject& parent) {
    std::vector<Layout> arranged;
    arranged.reserve(parent.Children().size());
    for (const auto& child : parent.Children()) {
        if (!IsPresent(*child)) continue;
        const Layout layout(*child);
        if (!layout.rect_ || !layout.rect_->loose) arranged.push_back(layout);
    }
    return arranged;
}

float Layout::Flex() const {
    return rect_ ? rect_->flex : 0;
}

bool Layout::Stretches(int axis) const {
    return !rect_ || rect_->EffectiveAnchor().Stretches(axis);
}

Vec2 Layout::Measure(Vec2 room) const {
    const Vec2 margins = rect_ ? rect_->margin.Total() : Vec2(0);
    // Margins come off before the size is sought and go back on afterwards: a room of 100 with
    // margins of 20 stretches to 80 and asks for 100. A side with no room stays at 0, which means
    // no stretching.
    return SizeGiven(glm::max(room - margins, 0.f)) + margins;
}

Vec2 Layout::SizeGiven(Vec2 stretch) const {
    Vec2 size = rect_ ? rect_->size : Vec2(0);
    for (const int axis : {0, 1}) {
        // Stretching overrides the set size, and the content is asked only for sides that are
        // still 0.
        if (stretch[axis] > 0 && Stretches(axis)) size[axis] = stretch[axis];
    }
    if (size.x > 0 && size.y > 0) return size;
    // The known side goes along because the other can depend on it, as the height of a wrapped
    // text depends on its width.
    const Vec2 content = ContentSize(size);
    return {size.x > 0 ? size.x : content.x, size.y > 0 ? size.y : content.y};
}

Vec2 Layout::ContentSize(Vec2 known) const {
    if (const Arranger* arranger = EnabledOn<Arranger>(*object_)) return arranger->ContentSize(known).value_or(Vec2(0));
    Vec2 largest{0};
    Widget::ForEachOn(*object_, [&](const Widget& widget) {
        largest = glm::max(largest, widget.ContentSize(known).value_or(Vec2(0)));
    });
    return largest;
}

void Layout::AnchorIn(const Bounds& area) const {
    if (!rect_) return Place(area);
    const Anchor anchor = rect_->EffectiveAnchor();
    const Bounds inner = rect_->margin.Inside(area);
    // A point anchor gives an empty span, so nothing stretches. At the right edge of a box 100
    // wide, a size of 30 with no pivot set lands at 70 to 100.
    const Bounds span{inner.min + inner.Size() * anchor.min, inner.min + inner.Size() * anchor.max};
    Place(Aligned(SizeGiven(span.Size()), span, rect_->pivot.value_or(anchor).Point()));
}

void Layout::Fill(const Bounds& slot) const {
    Place(rect_ ? rect_->margin.Inside(slot) : slot);
}

void Layout::Place(const Bounds& box) const {
    const Vec2 pivot = rect_ && rect_->pivot ? rect_->pivot->Point() : Vec2(0.5f);
    const Vec2 size = box.Size();
    object_->SetLayoutOrigin(box.min + size * pivot);

    // The box is relative to the object's origin, which lies at the pivot: a width of 100 and a
    // pivot of 0.25 give -25 to 75.
    const Bounds own{-size * pivot, size * (1.f - pivot)};
    bool hidden = false;
    Widget::ForEachOn(*object_, [&](Widget& widget) {
        // Boxes are set before the children are laid out, since an Arranger places them within its
        // own.
        widget.box_ = own;
        hidden |= widget.HidesTree();
    });
    if (hidden) return;

    Arranger* arranger = EnabledOn<Arranger>(*object_);
    if (arranger) arranger->Arrange(ArrangedIn(*object_));
    for (const auto& child : object_->Children()) {
        if (!IsPresent(*child)) continue;
        const Layout layout(*child);
        if (!arranger || (layout.rect_ && layout.rect_->loose)) layout.AnchorIn(own);
    }
}

}  // namespace kelvarra
