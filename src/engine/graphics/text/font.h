#pragma once

#include <compare>

namespace kelvarra {

enum class Font { Text, Title };

/// One character as it is rasterised. Sizes are pixels.
struct GlyphShape {
    Font font = Font::Text;
    char32_t character = 0;
    int size = 0;
    /// Above 0, the shape is the character's outline of this width.
    int outline = 0;

    auto operator<=>(const GlyphShape&) const = default;
};

}  // namespace kelvarra
