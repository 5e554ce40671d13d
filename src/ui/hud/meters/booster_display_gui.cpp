/*
 * Switches three icons on or off to match the booster flags of the current fish. It does so each
 * time it is enabled and again when the passives have loaded, so the icons follow flags that
 * change between the two.
 */
#include "ui/hud/meters/booster_display_gui.h"

#include "engine/data/schema.h"
#include "player/player.h"

namespace kelvarra {

KV_REGISTER(BoosterDisplayGUI, Component);

void BoosterDisplayGUI::Describe(Schema<BoosterDisplayGUI>& type) {
    type.Field("lifeImage", &BoosterDisplayGUI::lifeImage).Required();
    type.Field("attackImage", &BoosterDisplayGUI::attackImage).Required();
    type.Field("speedImage", &BoosterDisplayGUI::speedImage).Required();
}

void BoosterDisplayGUI::OnWake() {
    Player::OnPassivesLoaded.Subscribe(this, &BoosterDisplayGUI::ShowBoosters);
}

void BoosterDisplayGUI::ShowBoosters() {
    const Ref<Player> fish = Player::currentPlayer;
    // Without a current fish the icons keep their last state.
    if (!fish) return;
    lifeImage->SetActive(fish->hasLifeBooster);
    attackImage->SetActive(fish->hasAttackBooster);
    speedImage->SetActive(fish->hasSpeedBooster);
}

}  // namespace kelvarra
