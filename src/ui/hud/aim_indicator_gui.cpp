/*
 * Turns the arrow to a given direction, and switches its object off at the start of a home level.
 */
#include "ui/hud/aim_indicator_gui.h"

#include "engine/data/schema.h"
#include "levels/level_manager.h"

namespace kelvarra {

KV_REGISTER(AimIndicatorGUI, Component);

void AimIndicatorGUI::OnStart() {
    if (LevelManager::Instance && LevelManager::Instance->isHomeLevel) Object().SetActive(false);
}

void AimIndicatorGUI::SetAimIndicator(Vec2 direction) {
    // The 90 makes up the zero rotation: (0, 1) has angle 90 and gives 0, while (1, 0) gives -90.
    Object().SetRotation(AngleOf(direction) - 90);
}

}  // namespace kelvarra
