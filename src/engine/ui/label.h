#pragma once

#include <optional>
#include <string>

#include "engine/graphics/text/text_layout.h"
#include "engine/ui/placement.h"
#include "engine/ui/terms.h"
#include "engine/ui/widget.h"

namespace kelvarra {

/// Outlined text in its object's rectangle, given in data as a `term` or as plain `text`; see `Markup` for its tags.
/// It reads the right way round in a mirrored panel too.
class Label : public Graphic {
public:
    Font font = Font::Text;
    float fontSize = 28;
    Color color;
    Color outlineColor = TextPaint().outlineColor;
    /// As a fraction of the size; 0 for none.
    float outline = TextPaint().outline;
    Anchor align;
    bool wrap = false;
    /// The size is lowered until the text fits.
    bool shrink = true;

    std::string Text() const { return term_.empty() ? text_ : Translate(term_); }
    void SetText(std::string text);
    void SetText(int number) { SetText(std::to_string(number)); }
    void SetTerm(std::string_view term) { SetText(Translate(term)); }

    /// Uncovers the present text letter by letter, in real time. A new text shows whole.
    void TypeIn(float seconds);
    void FinishTyping() { typingSeconds_ = 0; }

    /// The id of the link at a point of the screen, such as `Input::PointerPosition()`.
    std::optional<std::string> LinkAt(Vec2 screenPoint) const;

    static void Describe(Schema<Label>& type);

private:
    /// A layout, with what it was made from.
    struct Setting {
        TextStyle style;
        Bounds box;
        TextLayout layout;
    };

    void Validate() const override;
    std::optional<Vec2> ContentSize(Vec2 known) const override;
    void Draw(DrawList& list, const Affine& transform, const Look& look) const override;

    TextStyle Style() const;
    const TextLayout& Set(std::optional<Setting>& kept, const TextStyle& style, const Bounds& box) const;
    Affine Unmirrored(const Affine& transform) const;
    float TypedFraction() const;

    std::string text_;
    Term term_;
    double typingSince_ = 0;
    float typingSeconds_ = 0;
    mutable std::optional<Setting> shown_;
    mutable std::optional<Setting> measured_;
};

}  // namespace kelvarra
