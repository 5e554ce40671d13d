/*
 * Measures and places children in lines and cells, with the padding taken off the box first. Stack
 * is written once for both directions through along_ and across_. Its ContentSize and Arrange
 * share SizesOf and Total, just as both Grid methods share ShapeFor, so that measuring and placing
 * follow the same rules. Columns and grid rows start at the top, where y is greatest.
 */
#include "engine/ui/stacks.h"

#include "engine/data/schema.h"

namespace kelvarra {

KV_REGISTER(Stack, Arranger);
KV_REGISTER(Row, Stack);
KV_REGISTER(Column, Stack);
KV_REGISTER(Grid, Arranger);

namespace {

/// A child of no length gets no spacing, which a flexible one must have.
constexpr float kLeastLength = 1e-3f;

}  // namespace

void Stack::Describe(Schema<Stack>& type) {
    type.Field("spacing", &Stack::spacing);
    type.Field("padding", &Stack::padding);
    type.Field("align", &Stack::align);
    type.Field("shrink", &Stack::shrink);
}

std::vector<Vec2> Stack::SizesOf(std::span<const Layout> children, Vec2 room) const {
    Vec2 stretch{0};
    stretch[across_] = room[across_];
    std::vector<Vec2> sizes;
    sizes.reserve(children.size());
    float shares = 0;
    for (const Layout& child : children) {
        sizes.push_back(child.Measure(stretch));
        // A room of 0 along the line means its length is not known yet, so flexible children keep
        // their measured size.
        if (child.Flex() == 0 || room[along_] == 0) continue;
        sizes.back()[along_] = kLeastLength;
        shares += child.Flex();
    }
    if (room[along_] == 0) return sizes;

    const float total = Total(sizes)[along_];
    const float spare = room[along_] - total;
    for (size_t i = 0; i < children.size(); ++i) {
        // In a room of 300 with spacing 10, a child of 100 and two of flex 1 and 3 leave about
        // 180, shared as 45 and 135.
        if (spare > 0 && shares > 0) sizes[i][along_] += spare * children[i].Flex() / shares;
        if (spare < 0 && shrink) sizes[i][along_] *= room[along_] / total;
    }
    return sizes;
}

Vec2 Stack::Total(std::span<const Vec2> sizes) const {
    Vec2 total{0};
    for (const Vec2& size : sizes) {
        if (size[along_] > 0) total[along_] += size[along_] + (total[along_] > 0 ? spacing : 0);
        total[across_] = std::max(total[across_], size[across_]);
    }
    return total;
}

std::optional<Vec2> Stack::ContentSize(Vec2 known) const {
    return Total(SizesOf(Layout::ArrangedIn(Object()), glm::max(known - padding.Total(), 0.f))) + padding.Total();
}

void Stack::Arrange(std::span<const Layout> children) {
    const Bounds inner = padding.Inside(Box());
    const std::vector<Vec2> sizes = SizesOf(children, inner.Size());
    const Bounds block = Aligned(Total(sizes), inner, align.Point());
    float used = 0;
    for (size_t i = 0; i < children.size(); ++i) {
        Bounds slot = Aligned(sizes[i], inner, align.Point());
        const float length = sizes[i][along_];
        slot.min[along_] = along_ == 0 ? block.min.x + used : block.max.y - used - length;
        slot.max[along_] = slot.min[along_] + length;
        children[i].Fill(slot);
        // Follows the same rule as Total, or the children would drift out of the block.
        if (length > 0) used += length + spacing;
    }
}

void Grid::Describe(Schema<Grid>& type) {
    type.Field("cell", &Grid::cell).Required().AtLeast(0);
    type.Field("columns", &Grid::columns).AtLeast(0);
    type.Field("spacing", &Grid::spacing).AtLeast(0);
    type.Field("padding", &Grid::padding);
    type.Field("align", &Grid::align);
}

void Grid::Validate() const {
    // With neither, ShapeFor would get cells of no width and, without spacing, divide by zero.
    Expect(cell.x > 0 || columns > 0, "a width for the cells, or a number of columns");
}

Grid::Shape Grid::ShapeFor(size_t count, float width) const {
    // Adding one spacing to the width makes up for the gap that the last column lacks: (320 + 10)
    // / (100 + 10) gives 3 columns.
    const float across = columns > 0 ? static_cast<float>(columns)
                                     : std::max(1.f, std::floor((width + spacing.x) / (cell.x + spacing.x)));
    const Vec2 each{cell.x > 0 ? cell.x : std::max(0.f, (width + spacing.x) / across - spacing.x), cell.y};
    // Seven children in 3 columns make 3 rows; no children make 0 rows, and the max below keeps
    // the height from turning negative.
    const Vec2 cells{across, std::ceil(static_cast<float>(count) / across)};
    return {static_cast<int>(across), each, glm::max(cells * (each + spacing) - spacing, 0.f)};
}

std::optional<Vec2> Grid::ContentSize(Vec2 known) const {
    return ShapeFor(Layout::ArrangedIn(Object()).size(), known.x - padding.Total().x).size + padding.Total();
}

void Grid::Arrange(std::span<const Layout> children) {
    const Bounds inner = padding.Inside(Box());
    const Shape shape = ShapeFor(children.size(), inner.Size().x);
    const Bounds block = Aligned(shape.size, inner, align.Point());
    const Vec2 first{block.min.x, block.max.y - shape.cell.y};
    for (int i = 0; i < std::ssize(children); ++i) {
        // With 3 columns, child 4 lands in column 1 of row 1, counted from 0 and downwards.
        const Vec2 corner = first + Vec2(i % shape.columns, -(i / shape.columns)) * (shape.cell + spacing);
        children[i].AnchorIn({corner, corner + shape.cell});
    }
}

}  // namespace kelvarra
