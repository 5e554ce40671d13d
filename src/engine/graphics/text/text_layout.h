#pragma once

#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/material.h"
#include "engine/graphics/text/font.h"
#include "engine/graphics/text/markup.h"
#include "engine/math/geometry.h"

namespace kelvarra {

class DrawList;

enum class TextAlign { Left, Center, Right };
enum class TextAnchor { Top, Middle, Bottom };

/// What decides where the letters go.
struct TextStyle {
    Font font = Font::Text;
    /// In the units of the box.
    float size = 24;
    TextAlign align = TextAlign::Center;
    TextAnchor anchor = TextAnchor::Middle;
    /// Lines break between words at the width of the box.
    bool wrap = false;
    /// The size is lowered until the text fits the box.
    bool shrink = false;
    /// From baseline to baseline, as a multiple of the size.
    float lineSpacing = 1.15f;

    bool operator==(const TextStyle&) const = default;
};

/// What may change from frame to frame without a new layout.
struct TextPaint {
    static constexpr int kAll = std::numeric_limits<int>::max();

    /// Its alpha also fades the outline and the letters that a tag colours.
    Color color;
    Color outlineColor{0.09f, 0.13f, 0.3f};
    /// As a fraction of the size; 0 for none.
    float outline = 0.12f;
    Material material = Material::Normal;
    /// Only this many characters are drawn: for typing a text in.
    int visibleCharacters = kAll;
};

/// A text (see Markup for its tags) set in a box. Needs no window. Keep it until the text, style or box changes.
class TextLayout {
public:
    TextLayout() = default;
    /// A box of no width or height limits nothing in that direction: the text is aligned about it.
    TextLayout(std::string_view text, const TextStyle& style, const Bounds& box = {Vec2(0), Vec2(0)});

    /// What the lines cover, outline excluded; empty for an empty text.
    const Bounds& Extent() const { return extent_; }
    /// The size after shrinking.
    float FontSize() const { return style_.size; }
    int LineCount() const { return static_cast<int>(lines_.size()); }
    /// Spaces and line breaks count; tags do not.
    int CharacterCount() const { return static_cast<int>(markup_.letters.size()); }
    /// The id of the link under a point of the box.
    std::optional<std::string> LinkAt(Vec2 point) const;

    /// The letters are rasterised for the size at which they come out on the screen, so they are sharp at any scale.
    void Draw(DrawList& list, const Affine& transform = {}, const TextPaint& paint = {}) const;

private:
    struct Line {
        size_t begin = 0;
        size_t end = 0;
        /// As a multiple of the size, without trailing spaces.
        float width = 0;
    };

    float Advance(size_t index) const;
    Line TakeLine(size_t begin, float widest, bool splitWords) const;
    void BreakLines(float boxWidth, bool splitWords);
    Vec2 BlockSize() const;
    void Fit(Vec2 room);
    void Place(const Bounds& box);
    void DrawLetters(DrawList& list, const Affine& transform, const TextPaint& paint, GlyphShape shape) const;

    Markup markup_;
    TextStyle style_;
    std::vector<Line> lines_;
    /// For each letter, from its pen position to the next, as high as its line.
    std::vector<Bounds> cells_;
    Bounds extent_;
};

}  // namespace kelvarra
