#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>

#include "engine/graphics/device/bitmap.h"
#include "engine/graphics/picture.h"
#include "engine/math/geometry.h"

namespace kelvarra {

/// The measures and shapes of a font's characters. Measures are fractions of the font size, about the pen's place on
/// the baseline. Needs no window; for the main thread only.
class Typeface {
public:
    struct Glyph {
        Picture picture;
        /// What the picture covers.
        Bounds area;
    };

    /// Throws ArtError when the font has not been built.
    static Typeface& Of(Font font);

    explicit Typeface(Font font);
    ~Typeface();

    float CapitalHeight() { return Measure('H').ink.max.y; }
    float Advance(char32_t character) { return Measure(character).advance; }
    float Kerning(char32_t left, char32_t right);

    const Glyph& Find(const GlyphShape& shape);
    /// The pixels of the picture that `Find` gives.
    Bitmap Rasterise(const GlyphShape& shape);

private:
    struct Faces;
    struct Measures {
        float advance = 0;
        Bounds ink;
    };

    const Measures& Measure(char32_t character);
    /// The whole pixels that the shape may touch.
    Bounds PixelArea(const GlyphShape& shape);

    std::unique_ptr<Faces> faces_;
    std::unordered_map<char32_t, Measures> measures_;
    std::unordered_map<std::uint64_t, float> kernings_;
    std::map<GlyphShape, Glyph> glyphs_;
};

}  // namespace kelvarra
