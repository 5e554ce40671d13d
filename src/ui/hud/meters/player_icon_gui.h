#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace kelvarra {

class Image;
class Player;

/// The portrait of the current fish, framed in the colour of the main fish or of the friend.
class PlayerIconGUI : public Component {
public:
    Ref<Image> playerIcon;
    Ref<Image> border;
    Ref<Image> sizeContainer;
    Color playerColor;
    Color friendColor;

    static void Describe(Schema<PlayerIconGUI>& type);

private:
    void OnWake() override;
    void OnStart() override { OnPlayerSpawned(); }

    void OnPlayerSpawned();
    void OnPlayerSwitch(Player& newPlayer);

    Tween punch_;
};

}  // namespace kelvarra
