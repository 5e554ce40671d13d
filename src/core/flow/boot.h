#pragma once

#include "engine/scene/scenes.h"

namespace kelvarra {

inline constexpr const char* kBootScene = "scenes/boot";

/// Enters the boot scene in the next frame. The engine must have been given its `Device`.
inline void BootGame() {
    Scenes::Load({kBootScene});
}

}  // namespace kelvarra
