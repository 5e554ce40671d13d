/*
 * Checks where the packer puts rectangles, first with a short sequence whose corners can be worked
 * out by hand, then with random sizes. The packer keeps its skyline between calls, so each answer
 * depends on those before it, and the order of the sizes is part of the test. A size that fits
 * nowhere comes back as an empty optional.
 */
#include "engine/graphics/device/skyline_packer.h"

#include <random>

namespace kelvarra {
namespace {

struct Placed {
    glm::ivec2 min;
    glm::ivec2 size;

    // Both comparisons are strict, so rectangles that only share an edge do not overlap: one from
    // x 0 to 30 and one starting at x 30 pass.
    bool Overlaps(const Placed& other) const {
        return glm::all(glm::lessThan(min, other.min + other.size)) && glm::all(glm::lessThan(other.min, min + size));
    }
};

TEST(SkylinePacker, PutsEachAsHighAsItGoesWhereItHidesTheLeastRoom) {
    SkylinePacker packer({100, 100});
    const std::pair<glm::ivec2, glm::ivec2> placements[] = {
        {{30, 20}, {0, 0}},
        {{20, 10}, {30, 0}},
        {{50, 20}, {50, 0}},
        // As high at the left, but there it would cover the gap that the second left.
        {{40, 5}, {50, 20}},
        {{20, 10}, {30, 10}},
        {{100, 10}, {0, 25}},
    };
    for (const auto& [size, corner] : placements) {
        EXPECT_EQ(packer.Place(size), corner) << size.x << "x" << size.y;
    }
    EXPECT_EQ(packer.Depth(), 35);
    EXPECT_EQ(packer.Place({101, 1}), std::nullopt);
    // The page is used down to 35, so a height of 66 would end at 101, one past the page, while 65
    // ends exactly at 100 and fills it.
    EXPECT_EQ(packer.Place({10, 66}), std::nullopt);
    EXPECT_EQ(packer.Place({100, 65}), glm::ivec2(0, 35));
    EXPECT_EQ(packer.Place({1, 1}), std::nullopt);
}

TEST(SkylinePacker, PacksAMixOfSizesDenselyWithoutOverlapping) {
    constexpr glm::ivec2 kPage{2048, 1024};
    std::mt19937 random(7);
    // Pictures are whole multiples of 8, mostly small, some large.
    std::uniform_int_distribution<int> side(2, 48);
    SkylinePacker packer(kPage);
    std::vector<Placed> placed;
    int area = 0;
    // Misses add up over the whole run and are not reset by a success, so packing goes on past the
    // first large picture that no longer fits.
    for (int misses = 0; misses < 20;) {
        const glm::ivec2 size(8 * side(random) * side(random) / 48, 8 * side(random) * side(random) / 48);
        // The division truncates: two sides of 2 give 32 / 48 = 0. Raising each side to at least 8
        // keeps the picture from being empty, and the record below must use the same raised size.
        const std::optional<glm::ivec2> corner = packer.Place(glm::max(size, 8));
        if (!corner) {
            ++misses;
            continue;
        }
        const Placed picture{*corner, glm::max(size, 8)};
        ASSERT_TRUE(glm::all(glm::greaterThanEqual(picture.min, glm::ivec2(0))));
        ASSERT_TRUE(glm::all(glm::lessThanEqual(picture.min + picture.size, kPage)));
        for (const Placed& other : placed) ASSERT_FALSE(picture.Overlaps(other));
        placed.push_back(picture);
        area += picture.size.x * picture.size.y;
    }
    EXPECT_GT(area, 0.85 * kPage.x * kPage.y);
}

}  // namespace
}  // namespace kelvarra
