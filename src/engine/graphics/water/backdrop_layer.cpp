/*
 * OwnWater dereferences the result of its search untested, so it relies on the condition that
 * Validate puts to Expect.
 */
#include "engine/graphics/water/backdrop_layer.h"

#include "engine/data/schema.h"
#include "engine/graphics/water/water.h"

namespace kelvarra {

KV_REGISTER(BackdropLayer, Renderer);

const Water& BackdropLayer::OwnWater() const {
    return *Object().FindInParents<Water>();
}

void BackdropLayer::Validate() const {
    Expect(static_cast<bool>(Object().FindInParents<Water>()), "a Water on this object or above it");
}

}  // namespace kelvarra
