#pragma once

#include <filesystem>

namespace kelvarra {

/// Where the asset build puts the pictures and fonts.
std::filesystem::path BuiltAssetFolder();

}  // namespace kelvarra
