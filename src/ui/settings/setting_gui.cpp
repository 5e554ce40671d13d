/*
 * Ties a toggle to one stored setting. At start the stored value under `prefKey` sets the look;
 * after that each toggle operation writes its own setting and redraws through SetToggle. The
 * operation wired to the toggle decides what is written, not `prefKey`, so the two have to be
 * paired in the scene.
 */
#include "ui/settings/setting_gui.h"

#include "core/settings/game_settings.h"
#include "engine/data/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "platform/device.h"

namespace kelvarra {

KV_REGISTER(SettingGUI, Component);

void SettingGUI::Describe(Schema<SettingGUI>& type) {
    type.Field("prefKey", &SettingGUI::prefKey).Required();
    type.Field("toggle", &SettingGUI::toggle).Required();
    type.Field("onSprite", &SettingGUI::onSprite);
    type.Field("offSprite", &SettingGUI::offSprite);
    type.Field("icon", &SettingGUI::icon);
    type.Field("textToggle", &SettingGUI::textToggle);
    type.Field("toggleText", &SettingGUI::toggleText);
    type.Field("onText", &SettingGUI::onText);
    type.Field("offText", &SettingGUI::offText);
    type.Field("isJoystick", &SettingGUI::isJoystick);
    type.Field("joystickToggleTransform", &SettingGUI::joystickToggleTransform);
    type.Operation("ToggleMusic", &SettingGUI::ToggleMusic);
    type.Operation("ToggleSFX", &SettingGUI::ToggleSFX);
    type.Operation("ToggleLevels", &SettingGUI::ToggleLevels);
    type.Operation("ToggleJoystick", &SettingGUI::ToggleJoystick);
    type.Operation("ToggleFPS", &SettingGUI::ToggleFPS);
}

// Only a stored 1 counts as on. If the key was never stored, the toggle and its picture keep the
// state they were set up with.
void SettingGUI::OnStart() {
    const Preferences& preferences = *Device::Get().preferences;
    if (preferences.Has(prefKey)) SetToggle(preferences.GetInt(prefKey) == 1);
}

void SettingGUI::SetToggle(bool isActive) {
    // Set silently, because the toggle operations themselves end here, and a change that notified
    // would call them again.
    toggle->SetOnSilently(isActive);
    // The first style that applies wins: text, then the turned picture, then the swapped sprite.
    // With `textToggle` set, the other two are skipped even if `toggleText` is absent.
    if (textToggle) {
        if (toggleText) toggleText->SetTerm(isActive ? onText : offText);
    } else if (isJoystick) {
        // A scale of -1 in x mirrors the picture when on; 1 shows it as drawn.
        if (joystickToggleTransform) joystickToggleTransform->SetLocalScale({isActive ? -1.f : 1.f, 1});
    } else if (icon) {
        icon->sprite = isActive ? onSprite : offSprite;
    }
}

// The music setting takes a float, so the switch writes 1 or 0 and nothing in between.
void SettingGUI::ToggleMusic(bool isActive) {
    GameSettings::SetMusicSetting(isActive ? 1.f : 0.f);
    SetToggle(isActive);
}

void SettingGUI::ToggleSFX(bool isActive) {
    GameSettings::SFXSetting = isActive ? 1 : 0;
    SetToggle(isActive);
}

void SettingGUI::ToggleLevels(bool isActive) {
    GameSettings::UnlockLevels.Set(isActive);
    SetToggle(isActive);
}

void SettingGUI::ToggleJoystick(bool isActive) {
    GameSettings::JoyStickSetting = isActive;
    SetToggle(isActive);
}

void SettingGUI::ToggleFPS(bool isActive) {
    GameSettings::FPSSetting = isActive ? 1 : 0;
    SetToggle(isActive);
}

}  // namespace kelvarra
