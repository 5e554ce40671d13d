#pragma once

#include <string>

#include "engine/graphics/renderer.h"
#include "engine/graphics/text/text_layout.h"
#include "engine/ui/terms.h"

namespace kelvarra {

/// Outlined text in the world, about its object's position. `color` is that of the letters.
class WorldText : public Renderer {
public:
    std::string text;
    /// Gives `text` as it wakes.
    Term term;
    Font font = Font::Text;
    /// In world units.
    float size = 2;
    TextAlign align = TextAlign::Center;
    /// Lines wrap at this width, and the text shrinks to fit; a side of 0 sets no limit.
    Vec2 box{0};
    /// As a fraction of the size.
    float outline = TextPaint().outline;
    Color outlineColor = TextPaint().outlineColor;
    int visibleCharacters = TextPaint::kAll;

    const TextLayout& Layout() const;
    Bounds LocalBounds() const override;
    void Draw(DrawList& list) const override;

    static void Describe(Schema<WorldText>& type);

private:
    void OnWake() override;

    /// The layout, and what it was made from.
    mutable TextLayout layout_;
    mutable std::string laidOutText_;
    mutable TextStyle laidOutStyle_;
    mutable Vec2 laidOutBox_{0};
};

}  // namespace kelvarra
