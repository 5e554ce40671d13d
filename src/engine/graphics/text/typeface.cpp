/*
 * Measures a font's characters and draws them as bitmaps, with SDL_ttf doing the reading. Measures
 * come from a face that stays at one large size and are cached as fractions, so they serve every
 * font size. Find caches a glyph's picture and area without drawing anything, and Rasterise makes
 * the pixels for the same shape. Both take their size from PixelArea, and must go on doing so for
 * picture and pixels to match.
 */
#include "engine/graphics/text/typeface.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include "engine/data/asset_folders.h"
#include "engine/graphics/device/surface.h"
#include "engine/graphics/drawing.h"

namespace kelvarra {
namespace {

/// Large enough for the library's whole pixels to be exact at every size that is drawn.
constexpr int kMeasuringSize = 512;

using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

// SDL_ttf counts its initialisations, so each typeface can hold one of its own.
struct FontLibrary {
    FontLibrary() { TTF_Init(); }
    ~FontLibrary() { TTF_Quit(); }
};

Face OpenFace(Font font) {
    const auto file = AssetFolders::Shipped().built / "fonts" / (font == Font::Title ? "title.otf" : "text.otf");
    Face face(TTF_OpenFont(file.c_str(), kMeasuringSize), TTF_CloseFont);
    if (!face) throw ArtError(fmt::format("cannot read the font {}: {}", file.string(), TTF_GetError()));
    TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    return face;
}

/// The width of up to two characters; the spaces round them keep their overhangs out of it.
int SpacedWidth(TTF_Font* face, std::initializer_list<char32_t> characters) {
    // A space, up to two characters, a space and the closing zero fill the five units.
    Uint16 text[5] = {' '};
    *std::ranges::copy(characters, text + 1).out = ' ';
    int width = 0;
    TTF_SizeUNICODE(face, text, &width, nullptr);
    return width;
}

// A pixel with some cover and at least one of its four neighbours below half cover. It reads one
// pixel beyond x and y on each side.
bool IsOnEdge(const Bitmap& shape, int x, int y) {
    return shape.At(x, y).a > 0 &&
           std::min({shape.At(x - 1, y).a, shape.At(x + 1, y).a, shape.At(x, y - 1).a, shape.At(x, y + 1).a}) < 128;
}

/// Runs a round pen along the shape's edge, which must keep `width` from the bitmap's. The library's own outlines
/// leave holes in the small loops of a heavy font.
Bitmap OutlineOf(const Bitmap& shape, int width) {
    const glm::ivec2 size = shape.Size();
    const int side = 2 * width + 1;
    std::vector<int> pen(side * side);
    // The pen's values fall by 255 per pixel from the centre and reach 0 at a distance of `width`.
    // For a width of 2 they are 510, 255 and 0 along an axis, and -211 in the corners.
    for (int i = 0; i < side * side; ++i) pen[i] = 255 * (width - std::hypot(i % side - width, i / side - width));

    std::vector<int> cover(size.x * size.y);
    // The margin of `width` keeps every stamp of the pen inside `cover`.
    for (int y = width; y < size.y - width; ++y) {
        for (int x = width; x < size.x - width; ++x) {
            if (!IsOnEdge(shape, x, y)) continue;
            const int reach = shape.At(x, y).a;
            for (int row = 0; row < side; ++row) {
                int* line = &cover[(y - width + row) * size.x + x - width];
                // A full edge pixel adds 255, so the stroke is solid up to `width` and fades over
                // the next pixel; a fainter one ends sooner, which keeps the edge smooth. Negative
                // sums lose to the 0 already there.
                for (int i = 0; i < side; ++i) line[i] = std::max(line[i], pen[row * side + i] + reach);
            }
        }
    }
    Bitmap outline(size);
    std::ranges::transform(cover, outline.Data(), [](int value) { return Bitmap::Pixel(std::min(value, 255)); });
    return outline;
}

}  // namespace

// The order matters: the library starts before the faces are opened and, as members are destroyed
// in reverse, quits after they are closed. There are two faces because Rasterise changes the size
// of its own, which would spoil the measures.
struct Typeface::Faces {
    FontLibrary library;
    Face measuring;
    Face drawing;
};

// The map builds each typeface in place on first use and never moves it, so the reference stays
// good. If opening throws, no entry is left and the next call tries again.
Typeface& Typeface::Of(Font font) {
    static std::map<Font, Typeface> opened;
    return opened.try_emplace(font, font).first->second;
}

Typeface::Typeface(Font font) : faces_(new Faces{{}, OpenFace(font), OpenFace(font)}) {}

Typeface::~Typeface() = default;

const Typeface::Measures& Typeface::Measure(char32_t character) {
    const auto [entry, isNew] = measures_.try_emplace(character);
    if (isNew) {
        // The zeros remain as the measures of a character that the library cannot measure.
        glm::ivec2 min{0}, max{0};
        int advance = 0;
        TTF_GlyphMetrics32(faces_->measuring.get(), character, &min.x, &max.x, &min.y, &max.y, &advance);
        constexpr float kScale = 1.f / kMeasuringSize;
        entry->second = {advance * kScale, {Vec2(min) * kScale, Vec2(max) * kScale}};
    }
    return entry->second;
}

float Typeface::Kerning(char32_t left, char32_t right) {
    // The text to be shaped has 16-bit units, so a character beyond them gets no kerning.
    if (left <= ' ' || right <= ' ' || std::max(left, right) > std::numeric_limits<Uint16>::max()) return 0;
    const auto [entry, isNew] = kernings_.try_emplace(std::uint64_t{left} << 32 | right);
    if (isNew) {
        // The library's own kerning query misses the pairs of an OpenType font; its shaping does not.
        TTF_Font* face = faces_->measuring.get();
        // The surrounding spaces cancel out. With spaces of 100 and letters of 300 and 280, this
        // is 500 + 480 - 200 = 780; a pair 760 wide is then kerned by -20 / 512.
        const int apart = SpacedWidth(face, {left}) + SpacedWidth(face, {right}) - SpacedWidth(face, {});
        entry->second = static_cast<float>(SpacedWidth(face, {left, right}) - apart) / kMeasuringSize;
    }
    return entry->second;
}

Bounds Typeface::PixelArea(const GlyphShape& shape) {
    const Bounds& ink = Measure(shape.character).ink;
    const float size = shape.size;
    // Rounded outwards: ink up to 0.7 at size 48 reaches 33.6, so 34, then 36 with the margin, or
    // 42 with an outline of 6.
    return Bounds{glm::floor(ink.min * size), glm::ceil(ink.max * size)}.Expanded(shape.outline + 2);
}

const Typeface::Glyph& Typeface::Find(const GlyphShape& shape) {
    const auto [entry, isNew] = glyphs_.try_emplace(shape);
    if (isNew) {
        const Bounds area = PixelArea(shape);
        const float size = shape.size;
        entry->second = {{.pixels = area.Size(), .glyph = shape}, {area.min / size, area.max / size}};
    }
    return entry->second;
}

Bitmap Typeface::Rasterise(const GlyphShape& shape) {
    TTF_Font* face = faces_->drawing.get();
    TTF_SetFontSize(face, shape.size);
    int left = 0, top = 0;
    TTF_GlyphMetrics32(face, shape.character, &left, nullptr, nullptr, &top, nullptr);
    // The pen's place in the surface, from its top left: moved right by any overhang to the left,
    // and down to the baseline.
    const glm::ivec2 pen(std::max(-left, 0), std::max(top, TTF_FontAscent(face)));

    const Surface surface(TTF_RenderGlyph32_Blended(face, shape.character, {255, 255, 255, 255}));
    const Bounds area = PixelArea(shape);
    // A failed rendering still gives a bitmap of the size that Find recorded.
    if (!surface) return Bitmap(area.Size());
    // The area's y points up and the surface's down, hence the minus. A pen at (3, 40) and an area
    // from x = -4 up to y = 36 start the crop at (-1, 4).
    Bitmap fill = ToBitmap(*surface).Premultiplied().Cropped(pen + glm::ivec2(area.min.x, -area.max.y), area.Size());
    return shape.outline > 0 ? OutlineOf(fill, shape.outline) : std::move(fill);
}

}  // namespace kelvarra
