/*
 * Passes a bound call's value on to a static flag in GameSettings, so the request does not depend
 * on this component staying alive.
 */
#include "ui/widgets/show_friend_tutorial.h"

#include "core/settings/game_settings.h"
#include "engine/data/schema.h"

namespace kelvarra {

KV_REGISTER(ShowFriendTutorial, Component);

void ShowFriendTutorial::Describe(Schema<ShowFriendTutorial>& type) {
    type.Operation("EnableTutorial", &ShowFriendTutorial::EnableTutorial);
}

void ShowFriendTutorial::EnableTutorial(bool value) {
    GameSettings::ShowFriendTutorial = value;
}

}  // namespace kelvarra
