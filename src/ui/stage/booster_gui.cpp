/*
 * Sells one booster for gems and shows whether it is armed. The armed flag lives in GameSettings
 * and is read back for each redraw, so no copy here can go stale. Enabling the component reads it
 * again, which picks up a flag cleared in the meantime.
 */
#include "ui/stage/booster_gui.h"

#include "core/settings/game_settings.h"
#include "core/sound/sound_manager.h"
#include "core/wallet/currency_manager.h"
#include "engine/data/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace kelvarra {
namespace {

// Returns a reference so that a purchase can write the flag through it. Whatever is neither life
// nor attack falls through to speed, so a new booster type needs its own case here.
LaunchSetting<bool>& Armed(BoosterType type) {
    if (type == BoosterType::LifeBooster) return GameSettings::HasLifeBooster;
    return type == BoosterType::AttackBooster ? GameSettings::HasAttackBooster : GameSettings::HasSpeedBooster;
}

}  // namespace

KV_REGISTER(BoosterGUI, Component);

void BoosterGUI::Describe(Schema<BoosterGUI>& type) {
    type.Field("boosterType", &BoosterGUI::boosterType);
    type.Field("gemPrice", &BoosterGUI::gemPrice).AtLeast(0);
    type.Field("gemPriceText", &BoosterGUI::gemPriceText).Required();
    type.Field("button", &BoosterGUI::button).Required();
    type.Field("armedMark", &BoosterGUI::armedMark).Required();
    type.Field("successSFX", &BoosterGUI::successSFX);
    type.Operation("BuyBooster", &BoosterGUI::BuyBooster);
}

void BoosterGUI::OnEnable() {
    gemPriceText->SetText(gemPrice);
    UpdateButton();
}

// The gems are checked before they are taken, so a refusal leaves both the wallet and the flag
// alone. The flag is set before the redraw, which reads it to lock the button.
void BoosterGUI::BuyBooster() {
    if (!CurrencyManager::ValidateGems(gemPrice, true)) return;
    CurrencyManager::UseCurrency(gemPrice, CurrencyType::Gem, EnumName(boosterType));
    SoundManager::PlayRandomSfx(successSFX);
    Armed(boosterType) = true;
    UpdateButton();
}

void BoosterGUI::UpdateButton() const {
    const bool armed = Armed(boosterType);
    button->interactable = !armed;
    armedMark->SetActive(armed);
}

}  // namespace kelvarra
