/*
 * Tries every step of the outline as the left edge of a new rectangle, takes the highest fit, with
 * the least waste and then the leftmost deciding ties, and raises the outline around it. The steps
 * stay sorted from left to right and cover the whole width without gaps or overlaps, which both
 * the search and the raising rely on. A request that fits nowhere changes nothing.
 */
#include "engine/graphics/device/skyline_packer.h"

#include <algorithm>

namespace kelvarra {

SkylinePacker::SkylinePacker(glm::ivec2 size) : size_(size), outline_{{.width = size.x}} {}

std::optional<glm::ivec2> SkylinePacker::Place(glm::ivec2 size) {
    std::optional<Fit> best;
    for (size_t first = 0; first < outline_.size(); ++first) {
        const std::optional<Fit> fit = FitAt(first, size);
        if (fit && (!best || fit->y < best->y || (fit->y == best->y && fit->waste < best->waste))) best = fit;
    }
    if (!best) return std::nullopt;
    const glm::ivec2 place(outline_[best->first].x, best->y);
    Raise(*best, size);
    return place;
}

std::optional<SkylinePacker::Fit> SkylinePacker::FitAt(size_t first, glm::ivec2 size) const {
    const int left = outline_[first].x;
    const int right = left + size.x;
    if (right > size_.x) return std::nullopt;
    // It rests on the step beneath it that is filled the furthest down, above gaps where the others are not.
    Fit fit{.first = first};
    size_t end = first;
    for (; end < outline_.size() && outline_[end].x < right; ++end) fit.y = std::max(fit.y, outline_[end].y);
    if (fit.y + size.y > size_.y) return std::nullopt;
    for (size_t step = first; step < end; ++step) {
        const Step& beneath = outline_[step];
        // A rectangle 10 wide at 0, over steps 6 wide filled to 4 and 8 wide filled to 7, rests at
        // 7: the first step wastes 3 * 6 = 18, the second nothing.
        fit.waste += (fit.y - beneath.y) * (std::min(beneath.x + beneath.width, right) - beneath.x);
    }
    return fit;
}

void SkylinePacker::Raise(const Fit& fit, glm::ivec2 size) {
    const auto first = outline_.begin() + static_cast<std::ptrdiff_t>(fit.first);
    const int left = first->x;
    const int right = left + size.x;
    // The steps beneath it give way to it, but for what lies beyond its right edge.
    auto beyond = first;
    while (beyond != outline_.end() && beyond->x + beyond->width <= right) ++beyond;
    if (beyond != outline_.end() && beyond->x < right) {
        // A step from 6 to 14 under a right edge at 10 keeps 10 to 14.
        beyond->width -= right - beyond->x;
        beyond->x = right;
    }
    const auto placed =
        outline_.insert(outline_.erase(first, beyond), {.x = left, .y = fit.y + size.y, .width = size.x});
    depth_ = std::max(depth_, placed->y);
    // Neighbours filled as far down are one step.
    const auto mergeWithNext = [&](std::vector<Step>::iterator step) {
        const auto next = step + 1;
        if (next == outline_.end() || next->y != step->y) return;
        step->width += next->width;
        outline_.erase(next);
    };
    const std::ptrdiff_t index = placed - outline_.begin();
    // The right neighbour goes first: merging with the left one may erase the placed step.
    mergeWithNext(placed);
    if (index > 0) mergeWithNext(outline_.begin() + index - 1);
}

}  // namespace kelvarra
