/*
 * Gives the shipped game one data folder, so no file hides another.
 */
#include "engine/data/asset_folders.h"

namespace kelvarra {

AssetFolders AssetFolders::Shipped() {
    return {{KELVARRA_SOURCE_ASSETS}, KELVARRA_BUILT_ASSETS};
}

}  // namespace kelvarra
