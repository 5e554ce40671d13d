#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/picture.h"
#include "engine/math/geometry.h"

namespace kelvarra {

/// A drawing, a part or a font that is missing or unreadable.
struct ArtError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The borders of a nine-slice image, in canvas units.
struct SliceBorders {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const SliceBorders&) const = default;
};

/// What the asset build found in one SVG (docs/art.md). Places are in world units about the drawing's pivot, y up.
struct Drawing {
    static constexpr int kNoPart = -1;

    struct Part {
        std::string name;
        Picture picture;
        Bounds bounds;
        Vec2 pivot{0};
        int parent = kNoPart;
        bool hidden = false;
        /// The joints of its chain of bones, from the fixed end; empty when it does not bend.
        std::vector<Vec2> joints;
    };

    std::string path;
    /// Everything but the hidden parts as one picture, with the chain on which the whole drawing bends.
    Part whole;
    std::vector<Part> parts;
    float unitsPerWorldUnit = 1;
    SliceBorders slice;

    /// Reads no pixels. A drawing never changes and is kept for the life of the process. Throws ArtError.
    static const Drawing& Load(std::string_view path);

    /// The index in `parts`, or `kNoPart`.
    int FindPart(std::string_view name) const;
};

}  // namespace kelvarra
