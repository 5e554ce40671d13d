#pragma once

#include <string>
#include <vector>

#include "engine/data/resource_refs.h"

namespace kelvarra {

struct ListedLevel {
    std::string key;
    /// `adventure`, `boss` or `endless`.
    std::string kind;
    SceneRef scene;
};

/// In the order of the map, and then the endless ones.
std::vector<ListedLevel> ListLevels();

/// The starter first.
std::vector<std::string> ListCharacters();

}  // namespace kelvarra
