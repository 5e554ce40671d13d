/*
 * Registers `Widget` and `Graphic` as types, each under its parent.
 */
#include "engine/ui/widget.h"

#include "engine/data/schema.h"

namespace kelvarra {

KV_REGISTER(Widget, Component);
KV_REGISTER(Graphic, Widget);

}  // namespace kelvarra
