#pragma once

#include <span>
#include <vector>

#include "engine/ui/placement.h"
#include "engine/ui/widget.h"

namespace kelvarra {

class Rect;

/// One object on its way to being placed.
class Layout {
public:
    explicit Layout(SceneObject& object);

    /// The active children of `parent` that are not `loose`.
    static std::vector<Layout> ArrangedIn(const SceneObject& parent);

    /// The room it asks for, margins included. Sides of `room` that are not zero are there to stretch over.
    Vec2 Measure(Vec2 room) const;
    float Flex() const;
    bool Stretches(int axis) const;

    /// Puts it where its anchor says in `area`, which is in its parent's space, and lays out what is below it.
    void AnchorIn(const Bounds& area) const;
    /// The same, but it takes up all of `slot`.
    void Fill(const Bounds& slot) const;

private:
    Vec2 SizeGiven(Vec2 stretch) const;
    Vec2 ContentSize(Vec2 known) const;
    void Place(const Bounds& box) const;

    SceneObject* object_;
    const Rect* rect_;
};

/// A widget that decides where its object's children go.
class Arranger : public Widget {
public:
    /// Places each of the children within `Box()`.
    virtual void Arrange(std::span<const Layout> children) = 0;
};

}  // namespace kelvarra
