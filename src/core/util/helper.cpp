/*
 * Has the main camera turn an interface object's position into a world point.
 */
#include "core/util/helper.h"

#include "engine/graphics/camera.h"

namespace kelvarra {

Vec2 Helper::GetWorldPositionOfCanvasElement(const SceneObject& element) {
    return Camera::Main()->CanvasToWorld(element.Position());
}

}  // namespace kelvarra
