/*
 * Reads insets and anchors from data, and takes insets off a box. Both spread a short list of
 * numbers over four values by the same rule, but they differ in the order of the sides.
 */
#include "engine/ui/placement.h"

#include "engine/data/codec.h"

namespace kelvarra {
namespace {

// A point has equal corners, while an edge differs along one axis: FillTop stretches in x and
// stays at 1 in y.
constexpr std::pair<std::string_view, Anchor> kNamedAnchors[] = {
    {"Center", Anchor::At(0.5f, 0.5f)}, {"Left", Anchor::At(0, 0.5f)},    {"Right", Anchor::At(1, 0.5f)},
    {"Top", Anchor::At(0.5f, 1)},       {"Bottom", Anchor::At(0.5f, 0)},  {"TopLeft", Anchor::At(0, 1)},
    {"TopRight", Anchor::At(1, 1)},     {"BottomLeft", Anchor::At(0, 0)}, {"BottomRight", Anchor::At(1, 0)},
    {"Fill", Anchor::Fill()},           {"FillTop", {{0, 1}, {1, 1}}},    {"FillBottom", {{0, 0}, {1, 0}}},
    {"FillLeft", {{0, 0}, {0, 1}}},     {"FillRight", {{1, 0}, {1, 1}}},  {"FillX", {{0, 0.5f}, {1, 0.5f}}},
    {"FillY", {{0.5f, 0}, {0.5f, 1}}}};

/// One, two or four numbers, repeated to make four.
std::array<float, 4> ReadFour(const Node& node, Reader& reader) {
    const auto given = reader.Read<std::vector<float>>(node);
    const size_t count = given.size();
    // An empty list must not get past this check, as the remainders below would divide by zero.
    if (count != 1 && count != 2 && count != 4) node.Reject("one, two or four numbers");
    // The pair 8, 4 becomes 8, 4, 8, 4.
    return {given[0], given[1 % count], given[2 % count], given[3 % count]};
}

}  // namespace

Insets Insets::FromData(const Node& node, Reader& reader) {
    const auto [left, top, right, bottom] = ReadFour(node, reader);
    return {left, top, right, bottom};
}

Bounds Insets::Inside(const Bounds& box) const {
    const Vec2 min = box.min + Vec2(left, bottom);
    // Insets wider than the box collapse it onto its inset minimum: from 0 to 10 with 8 on the
    // left and 6 on the right, both ends become 8.
    return {min, glm::max(min, box.max - Vec2(right, top))};
}

Anchor Anchor::FromData(const Node& node, Reader& reader) {
    if (node.IsList()) {
        const auto [left, bottom, right, top] = ReadFour(node, reader);
        if (right < left || top < bottom) node.Reject("[left, bottom, right, top]");
        return {{left, bottom}, {right, top}};
    }
    std::vector<std::string_view> names;
    for (const auto& [name, anchor] : kNamedAnchors) names.push_back(name);
    // The names are gathered in table order, so the index of the choice is also that of its
    // anchor.
    return kNamedAnchors[ReadChoice(node, names)].second;
}

}  // namespace kelvarra
