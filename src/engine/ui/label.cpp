/*
 * Lays out a text or translated term and draws it, keeping one layout for the box on the screen
 * and another for measuring. Each is made again when its style or box differs, so changing a field
 * such as the font needs no further step. A change of text is not noticed that way, which is why
 * SetText drops both. Drawing and link lookup share the first layout and the same un-mirroring, so
 * a tap matches what is seen.
 */
#include "engine/ui/label.h"

#include "engine/data/schema.h"
#include "engine/ui/canvas.h"

namespace kelvarra {

KV_REGISTER(Label, Graphic);

namespace {

/// Keeps rounding from shrinking or wrapping a text in the box that was measured for it.
constexpr float kSlack = 1;

template <class Choice>
Choice Nearest(float fraction, Choice low, Choice middle, Choice high) {
    // A fraction of 0.2 picks low and 0.8 picks high; exactly 0.25 or 0.75 still counts as the
    // middle.
    return fraction < 0.25f ? low : fraction > 0.75f ? high : middle;
}

}  // namespace

void Label::Describe(Schema<Label>& type) {
    type.Field("text", &Label::text_);
    type.Field("term", &Label::term_);
    type.Field("font", &Label::font);
    type.Field("fontSize", &Label::fontSize).Above(0);
    type.Field("color", &Label::color);
    type.Field("outlineColor", &Label::outlineColor);
    type.Field("outline", &Label::outline).Between(0, 0.5f);
    type.Field("align", &Label::align);
    type.Field("wrap", &Label::wrap);
    type.Field("shrink", &Label::shrink);
    type.Operation("SetText", [](Label& label, const std::string& text) { label.SetText(text); });
    type.Operation("SetTerm", [](Label& label, const Term& term) { label.SetTerm(term); });
    type.Operation("TypeIn", &Label::TypeIn);
}

void Label::Validate() const {
    Expect(text_.empty() || term_.empty(), "a text or a term, not both");
}

void Label::SetText(std::string text) {
    // Setting the same text again keeps the layouts and does not interrupt typing. If a term was
    // set, the text is replaced even when it is equal.
    if (term_.empty() && text == text_) return;
    text_ = std::move(text);
    term_.clear();
    shown_.reset();
    measured_.reset();
    FinishTyping();
}

void Label::TypeIn(float seconds) {
    typingSince_ = Time::Now(Clock::Real);
    typingSeconds_ = seconds;
}

float Label::TypedFraction() const {
    const auto elapsed = static_cast<float>(Time::Now(Clock::Real) - typingSince_);
    // A duration of 0 gives 1 without dividing, so a text that is not being typed is whole.
    return elapsed < typingSeconds_ ? elapsed / typingSeconds_ : 1;
}

std::optional<std::string> Label::LinkAt(Vec2 screenPoint) const {
    const Vec2 point = Unmirrored(Object().Matrix()).Inverse().Point(Canvas::FromScreen(screenPoint));
    return Set(shown_, Style(), Box()).LinkAt(point);
}

TextStyle Label::Style() const {
    return {.font = font,
            .size = fontSize,
            .align = Nearest(align.Point().x, TextAlign::Left, TextAlign::Center, TextAlign::Right),
            .anchor = Nearest(align.Point().y, TextAnchor::Bottom, TextAnchor::Middle, TextAnchor::Top),
            .wrap = wrap,
            .shrink = shrink};
}

const TextLayout& Label::Set(std::optional<Setting>& kept, const TextStyle& style, const Bounds& box) const {
    // The returned reference lasts until `kept` is reset or set again with another style or box.
    if (!kept || kept->style != style || kept->box != box) kept = Setting{style, box, TextLayout(Text(), style, box)};
    return kept->layout;
}

std::optional<Vec2> Label::ContentSize(Vec2 known) const {
    TextStyle style = Style();
    // Shrinking would fit the text to the box, but here the box is what is being sought, so the
    // text is measured at its full size.
    style.shrink = false;
    const TextLayout& layout = Set(measured_, style, Bounds::Around(Vec2(0), {known.x, 0}));
    return layout.CharacterCount() == 0 ? Vec2(0) : layout.Extent().Size() + kSlack;
}

Affine Label::Unmirrored(const Affine& transform) const {
    // Flips the text about the vertical line through the box's centre, which undoes the mirroring:
    // with the centre at 30, x = 10 goes to 50.
    return transform.IsMirrored() ? transform * Affine::From({2 * Box().Center().x, 0}, 0, {-1, 1}) : transform;
}

void Label::Draw(DrawList& list, const Affine& transform, const Look& look) const {
    if (fontSize <= 0 || color.a <= 0) return;
    const TextLayout& layout = Set(shown_, Style(), Box());
    const Paint paint = look.Painted(color);
    // The cast rounds down, so 10 characters at a fraction of 0.25 show 2.
    const auto typed = static_cast<int>(TypedFraction() * static_cast<float>(layout.CharacterCount()));
    layout.Draw(list, Unmirrored(transform), {paint.color, outlineColor, outline, paint.material, typed});
}

}  // namespace kelvarra
