/*
 * Builds the error for a dead `Ref` here, which spares the header `type_info.h`.
 */
#include "engine/scene/ref.h"

#include <stdexcept>

#include "engine/data/type_info.h"

namespace kelvarra {

void ThrowDeadReference(const std::type_info& pointerType) {
    throw std::logic_error("used an empty or destroyed reference to " + NameOfType(pointerType));
}

}  // namespace kelvarra
