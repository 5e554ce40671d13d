#include "engine/graphics/text/text_layout.h"

#include "engine/graphics/draw_list.h"
#include "engine/graphics/text/typeface.h"

namespace kelvarra {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
/// Keeps a text from wrapping or shrinking in a box that was sized from its own extent.
constexpr float kTolerance = 1.001f;
constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestShrink = 0.2f;
/// Added to every advance, as a fraction of the size, so that outlined letters do not crowd each other.
constexpr float kTracking = 0.015f;
constexpr float kWordTracking = 0.07f;

/// Few sizes, so that a text that pulses reuses its glyphs; a little above the screen's, so that it stays sharp.
int RasterSize(float screenSize) {
    static constexpr int kSizes[] = {24, 34, 48, 68, 96, 136, 192, 272};
    constexpr float kOversampling = 1.15f;
    return *std::lower_bound(std::begin(kSizes), std::end(kSizes) - 1, screenSize * kOversampling);
}

/// 0, one half or 1 for the first, second or third value of an alignment.
float Share(auto alignment) {
    return static_cast<float>(alignment) / 2;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, const Bounds& box)
    : markup_(Markup::Parse(text)), style_(style) {
    if (markup_.letters.empty()) return;
    const Vec2 size = box.Size();
    Fit(Vec2(size.x > 0 ? size.x : kUnlimited, size.y > 0 ? size.y : kUnlimited) * kTolerance);
    Place(box.IsEmpty() ? Bounds::Around(box.Center(), Vec2(0)) : box);
}

float TextLayout::Advance(size_t index) const {
    Typeface& typeface = Typeface::Of(style_.font);
    const auto& letters = markup_.letters;
    const char32_t character = letters[index].character;
    const char32_t next = index + 1 < letters.size() ? letters[index + 1].character : ' ';
    if (character < ' ') return 0;
    return typeface.Advance(character) + typeface.Kerning(character, next) +
           (character == ' ' ? kWordTracking : kTracking);
}

TextLayout::Line TextLayout::TakeLine(size_t begin, float widest, bool splitWords) const {
    Line line{begin, begin};
    std::optional<Line> toLastSpace;
    float pen = 0;
    while (line.end < markup_.letters.size()) {
        const char32_t character = markup_.letters[line.end].character;
        pen += Advance(line.end);
        if (character > ' ' && pen > widest && line.width > 0) {
            if (toLastSpace) return *toLastSpace;
            if (splitWords) break;
        }
        ++line.end;
        if (character == '\n') break;
        if (character > ' ') line.width = pen;
        if (character == ' ' && line.width > 0) toLastSpace = line;
    }
    return line;
}

void TextLayout::BreakLines(float boxWidth, bool splitWords) {
    lines_.clear();
    for (size_t begin = 0; begin < markup_.letters.size(); begin = lines_.back().end) {
        lines_.push_back(TakeLine(begin, style_.wrap ? boxWidth / style_.size : kUnlimited, splitWords));
    }
}

Vec2 TextLayout::BlockSize() const {
    return Vec2(std::ranges::max(lines_, {}, &Line::width).width, 1 + (LineCount() - 1) * style_.lineSpacing) *
           style_.size;
}

void TextLayout::Fit(Vec2 room) {
    const float smallest = style_.size * kSmallestShrink;
    for (; style_.shrink && style_.size > smallest; style_.size *= kShrinkStep) {
        BreakLines(room.x, false);
        if (const Vec2 size = BlockSize(); size.x <= room.x && size.y <= room.y) return;
    }
    BreakLines(room.x, true);
}

void TextLayout::Place(const Bounds& box) {
    const float size = style_.size;
    float top = box.max.y - (box.Size().y - BlockSize().y) * Share(style_.anchor);
    for (const Line& line : lines_) {
        float pen = box.min.x + (box.Size().x - line.width * size) * Share(style_.align);
        extent_.Include(Bounds{{pen, top - size}, {pen + line.width * size, top}});
        for (size_t index = line.begin; index < line.end; ++index) {
            cells_.push_back({{pen, top - size}, {pen + Advance(index) * size, top}});
            pen = cells_.back().max.x;
        }
        top -= size * style_.lineSpacing;
    }
}

std::optional<std::string> TextLayout::LinkAt(Vec2 point) const {
    for (size_t index = 0; index < cells_.size(); ++index) {
        const int link = markup_.letters[index].link;
        if (link != Markup::kNoLink && cells_[index].Contains(point)) return markup_.links[link];
    }
    return std::nullopt;
}

void TextLayout::Draw(DrawList& list, const Affine& transform, const TextPaint& paint) const {
    if (cells_.empty() || paint.color.a <= 0) return;
    if (!transform.Enclose(extent_.Expanded(style_.size)).Overlaps(list.VisibleArea())) return;
    const int size = RasterSize(style_.size * glm::length(list.View().Vector(transform.y)));
    if (paint.outline > 0) {
        const int outline = std::max(1, static_cast<int>(std::round(paint.outline * size)));
        DrawLetters(list, transform, paint, {.font = style_.font, .size = size, .outline = outline});
    }
    DrawLetters(list, transform, paint, {.font = style_.font, .size = size});
}

void TextLayout::DrawLetters(DrawList& list, const Affine& transform, const TextPaint& paint, GlyphShape shape) const {
    Typeface& typeface = Typeface::Of(style_.font);
    const float size = style_.size;
    // Capitals and digits sit in the middle of their line.
    const Vec2 baseline(0, (1 - typeface.CapitalHeight()) / 2 * size);
    // Outlines overlap each other and show through the letters, so they must fade faster.
    const Color outlineColor = paint.outlineColor.WithAlpha(paint.outlineColor.a * paint.color.a * paint.color.a);

    // Letters of one colour come out the same in any order, so the device may draw them from two pages at once.
    list.BeginGroup();
    for (int index = 0; index < std::min(CharacterCount(), paint.visibleCharacters); ++index) {
        const Markup::Letter& letter = markup_.letters[index];
        if (letter.character <= ' ') continue;
        shape.character = letter.character;
        const Typeface::Glyph& glyph = typeface.Find(shape);
        const Vec2 pen = cells_[index].min + baseline;
        const bool ownColor = shape.outline == 0 && letter.color && *letter.color != paint.color;
        if (ownColor) list.EndGroup();
        const Color fill = letter.color.value_or(paint.color).WithAlpha(paint.color.a);
        list.AddQuad(&glyph.picture, {pen + glyph.area.min * size, pen + glyph.area.max * size}, transform,
                     {shape.outline > 0 ? outlineColor : fill, paint.material});
        if (ownColor) list.BeginGroup();
    }
    list.EndGroup();
}

}  // namespace kelvarra
