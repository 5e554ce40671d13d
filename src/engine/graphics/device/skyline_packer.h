#pragma once

#include <optional>
#include <vector>

#include <glm/vec2.hpp>

namespace kelvarra {

/// Finds places in a rectangle for rectangles that arrive one by one. It keeps the outline that those placed so far
/// make from the top, and lays each new one on it as high up as it goes, where it leaves the least room beneath it
/// that nothing can reach any more: pictures of any mix of sizes fill most of a page.
class SkylinePacker {
public:
    explicit SkylinePacker(glm::ivec2 size);

    /// The top left corner, or nothing when there is no room.
    std::optional<glm::ivec2> Place(glm::ivec2 size);
    /// How far down the rectangles placed so far reach.
    int Depth() const { return depth_; }

private:
    /// A stretch of the outline: from `x`, `width` wide, filled down to `y`.
    struct Step {
        int x = 0;
        int y = 0;
        int width = 0;
    };
    struct Fit {
        size_t first = 0;
        int y = 0;
        int waste = 0;
    };

    /// Resting on the outline from the step `first` on.
    std::optional<Fit> FitAt(size_t first, glm::ivec2 size) const;
    void Raise(const Fit& fit, glm::ivec2 size);

    glm::ivec2 size_;
    std::vector<Step> outline_;
    int depth_ = 0;
};

}  // namespace kelvarra
