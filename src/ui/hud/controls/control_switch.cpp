/*
 * Sets the x scale to -1 or 1 from `JoyStickSetting` once, at the start, so a later change of the
 * setting has no effect here.
 */
#include "ui/hud/controls/control_switch.h"

#include "core/settings/game_settings.h"
#include "engine/data/schema.h"

namespace kelvarra {

KV_REGISTER(ControlSwitch, Component);

void ControlSwitch::OnStart() {
    Object().SetLocalScale({GameSettings::JoyStickSetting ? -1 : 1, 1});
}

}  // namespace kelvarra
