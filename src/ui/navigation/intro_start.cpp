/*
 * Loads the home scene named in the game settings on a frame in which the pointer was pressed.
 */
#include "ui/navigation/intro_start.h"

#include "core/settings/game_settings.h"
#include "engine/data/schema.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"

namespace kelvarra {

KV_REGISTER(IntroStart, Component);

void IntroStart::OnUpdate() {
    if (Input::WasPointerPressed()) Scenes::Load(GameSettings::Instance().homeSceneReference);
}

}  // namespace kelvarra
