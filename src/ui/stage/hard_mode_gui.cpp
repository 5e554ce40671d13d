/*
 * Switches the difficulty from a button on the map and dresses images to match. A click changes
 * the setting first, then updates the map under it, and last gives the effects and redraws the
 * button. Other images follow through the change event: HardModeImage does the listening, and its
 * subclasses decide whether colour or sprite changes.
 */
#include "ui/stage/hard_mode_gui.h"

#include "core/settings/game_settings.h"
#include "core/sound/sound_manager.h"
#include "engine/data/schema.h"
#include "engine/graphics/camera_follow.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "levels/map/levels_map.h"

namespace kelvarra {

KV_REGISTER(HardModeGUI, Component);

void HardModeGUI::Describe(Schema<HardModeGUI>& type) {
    type.Field("toggleImage", &HardModeGUI::toggleImage).Required();
    type.Field("onSprite", &HardModeGUI::onSprite);
    type.Field("offSprite", &HardModeGUI::offSprite);
    type.Field("label", &HardModeGUI::label).Required();
    type.Field("hmBackground", &HardModeGUI::hmBackground);
    type.Field("unlockedColor", &HardModeGUI::unlockedColor);
    type.Field("enabledSFX", &HardModeGUI::enabledSFX);
    type.Field("disabledSFX", &HardModeGUI::disabledSFX);
    type.Operation("OnClick", &HardModeGUI::OnClick);
}

// The label names what a click would do, so it reads "Disable" while hard mode is on. The
// backgrounds get the same colour in both difficulties.
void HardModeGUI::Redraw() const {
    const bool hard = GameSettings::HardMode();
    toggleImage->sprite = hard ? onSprite : offSprite;
    toggleImage->Object().SetActive(true);
    for (const Ref<Image>& image : hmBackground) image->color = unlockedColor;
    label->SetTerm(hard ? "Disable" : "Enable");
}

void HardModeGUI::OnClick() {
    GameSettings::ToggleHardMode();
    LevelsMap& map = *LevelsMap::Instance;
    // The map is marked as not loaded before it is told to update, and both come after the toggle
    // so that the update runs under the new difficulty.
    map.isLoaded = false;
    map.UpdateMapLevels(false);

    // Read after the toggle, so this is the new mode: entering hard mode shakes the camera,
    // leaving it only plays the other sound.
    const bool hard = GameSettings::HardMode();
    if (hard) CameraFollow::ShakeMain(CameraShake::Heavy);
    SoundManager::PlayRandomSfx(hard ? enabledSFX : disabledSFX);
    map.GlideToLastLevel();
    Redraw();
}

KV_REGISTER(HardModeImage, Component);

void HardModeImage::Describe(Schema<HardModeImage>& type) {
    type.Field("targetImage", &HardModeImage::_targetImage).Required();
}

// The event tells only of later changes, so the image is also dressed once by hand; the difficulty
// may have changed while it was disabled.
void HardModeImage::OnEnable() {
    const auto redraw = [this] { Dress(GameSettings::HardMode()); };
    GameSettings::OnHardModeChanged.SubscribeWhileEnabled(this, redraw);
    redraw();
}

KV_REGISTER(HMImageColor, HardModeImage);

void HMImageColor::Describe(Schema<HMImageColor>& type) {
    type.Field("enabledColor", &HMImageColor::_enabledColor);
    type.Field("defaultColor", &HMImageColor::_defaultColor);
}

void HMImageColor::Dress(bool hard) const {
    _targetImage->color = hard ? _enabledColor : _defaultColor;
}

KV_REGISTER(HmImageSprite, HardModeImage);

void HmImageSprite::Describe(Schema<HmImageSprite>& type) {
    type.Field("enabledSprite", &HmImageSprite::_enabledSprite);
    type.Field("defaultSprite", &HmImageSprite::_defaultSprite);
}

void HmImageSprite::Dress(bool hard) const {
    _targetImage->sprite = hard ? _enabledSprite : _defaultSprite;
}

}  // namespace kelvarra
