#pragma once

#include "engine/scene/scenes.h"

namespace kelvarra {

class Device;
struct DeviceOptions;

inline constexpr const char* kBootScene = "scenes/boot";

/// Gives the engine its device, and returns it. When the saves cannot be opened, the player is shown why in place of
/// the game, and this returns null.
Device* ProvideDevice(const DeviceOptions& options);

/// Enters the boot scene in the next frame. The engine must have been given its `Device`.
inline void BootGame() {
    Scenes::Load({kBootScene});
}

}  // namespace kelvarra
