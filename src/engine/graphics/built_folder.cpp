/*
 * Hands out the asset folder's path, which KELVARRA_BUILT_ASSETS supplies.
 */
#include "engine/graphics/built_folder.h"

namespace kelvarra {

std::filesystem::path BuiltAssetFolder() {
    return KELVARRA_BUILT_ASSETS;
}

}  // namespace kelvarra
