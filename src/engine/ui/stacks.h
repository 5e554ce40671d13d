#pragma once

#include "engine/ui/layout.h"

namespace kelvarra {

/// Lines up its active children one after another. Each is as long as its `Rect` or its content says, or shares what
/// is left by its `flex`; across the line it keeps its size, unless it has no `Rect` or its anchor stretches.
class Stack : public Arranger {
public:
    float spacing = 0;
    Insets padding;
    /// Where the children go when they do not fill the box.
    Anchor align;
    /// Children that do not fit are all made shorter.
    bool shrink = false;

    static void Describe(Schema<Stack>& type);

protected:
    explicit Stack(int axis) : along_(axis), across_(1 - axis) {}

private:
    std::optional<Vec2> ContentSize(Vec2 known) const override;
    void Arrange(std::span<const Layout> children) override;
    /// Sides of `room` that are zero are not known.
    std::vector<Vec2> SizesOf(std::span<const Layout> children, Vec2 room) const;
    Vec2 Total(std::span<const Vec2> sizes) const;

    int along_;
    int across_;
};

/// From left to right.
class Row : public Stack {
public:
    Row() : Stack(0) {}
};

/// From top to bottom.
class Column : public Stack {
public:
    Column() : Stack(1) {}
};

/// Puts its active children in equal cells, row by row. A child is anchored in its cell as it would be in a parent.
class Grid : public Arranger {
public:
    /// With a width of zero the columns share the grid's width.
    Vec2 cell{0};
    /// Zero for as many as fit.
    int columns = 0;
    Vec2 spacing{0};
    Insets padding;
    Anchor align = Anchor::At(0.5f, 1);

    static void Describe(Schema<Grid>& type);

private:
    struct Shape {
        int columns;
        Vec2 cell;
        Vec2 size;
    };

    void Validate() const override;
    std::optional<Vec2> ContentSize(Vec2 known) const override;
    void Arrange(std::span<const Layout> children) override;
    Shape ShapeFor(size_t count, float width) const;
};

}  // namespace kelvarra
