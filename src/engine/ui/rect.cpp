/*
 * Lists the rectangle's data fields with their limits, and picks an anchor where the data gives
 * none.
 */
#include "engine/ui/rect.h"

#include "engine/data/schema.h"

namespace kelvarra {

KV_REGISTER(Rect, Widget);

void Rect::Describe(Schema<Rect>& type) {
    type.Field("anchor", &Rect::anchor);
    type.Field("size", &Rect::size).AtLeast(0);
    type.Field("margin", &Rect::margin);
    type.Field("pivot", &Rect::pivot);
    type.Field("flex", &Rect::flex).AtLeast(0);
    type.Field("loose", &Rect::loose);
}

// A size of 0 with a margin of 10 gives Fill.
Anchor Rect::EffectiveAnchor() const {
    return anchor.value_or(size == Vec2(0) && margin != Insets() ? Anchor::Fill() : Anchor());
}

}  // namespace kelvarra
