#pragma once

#include <filesystem>
#include <optional>

#include <glm/vec2.hpp>

#include "engine/graphics/text/font.h"

namespace kelvarra {

/// Names a rectangle of pixels without holding them. Pictures live as long as the process and are told apart by
/// their addresses.
struct Picture {
    glm::ivec2 pixels{0};
    bool repeats = false;
    /// Where the pixels come from: one of the two.
    std::filesystem::path file;
    std::optional<GlyphShape> glyph;
};

}  // namespace kelvarra
