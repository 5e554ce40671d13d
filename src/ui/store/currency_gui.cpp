/*
 * Keeps the balance of one currency on screen and plays the effects around it. It listens to three
 * wallet events, and each handler first drops the currencies that are not its own. A grant sends
 * out icons that fly to the counter and jolt it on arrival, while a shortage turns the counter
 * red, shakes it and then opens the shop at this counter's tab. The jolt and the shake share
 * isPlayingEffect, so neither starts while the other holds the flag.
 */
#include "ui/store/currency_gui.h"

#include "core/sound/sound_manager.h"
#include "core/wallet/currency_manager.h"
#include "engine/animation/tween.h"
#include "engine/data/schema.h"
#include "engine/random.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "levels/effects/currency_effect.h"
#include "levels/effects/effect_manager.h"

namespace kelvarra {

KV_REGISTER(CurrencyGUI, Component);

namespace {

constexpr float kMostIcons = 50;
constexpr float kScatterRadius = 255;
/// Of each of an icon's two legs: out from the start, and in to the counter.
constexpr float kShortestLeg = 0.2f;
constexpr float kLongestLeg = 0.5f;
constexpr float kJolt = 3.5f;

}  // namespace

void CurrencyGUI::Describe(Schema<CurrencyGUI>& type) {
    type.Field("currencyType", &CurrencyGUI::currencyType).Required();
    type.Field("storeTab", &CurrencyGUI::storeTab);
    type.Field("valueText", &CurrencyGUI::valueText).Required();
    type.Field("iconContainer", &CurrencyGUI::iconContainer).Required();
    type.Field("defaultColor", &CurrencyGUI::defaultColor);
    type.Field("updateOnStart", &CurrencyGUI::updateOnStart);
    type.Field("currencyEffect", &CurrencyGUI::currencyEffect).Required();
    type.Field("effectCountPer", &CurrencyGUI::effectCountPer).AtLeast(1);
    type.Field("currencyEffectSFX", &CurrencyGUI::currencyEffectSFX);
    type.Operation("OnClick", &CurrencyGUI::OnClick);
}

void CurrencyGUI::Validate() const {
    // LaunchIcon sets the sprite on the icon's Image without testing for one, so the requirement
    // is checked here.
    Expect(bool(currencyEffect->Find<Image>()), "an Image on its `currencyEffect`");
}

void CurrencyGUI::OnStart() {
    // Without updateOnStart the label keeps its text from the scene until this currency first
    // changes.
    if (updateOnStart) valueText->SetText(CurrencyManager::GetCurrency(currencyType));
    CurrencyManager::OnCurrencyChanged.Subscribe(this, &CurrencyGUI::OnCurrencyChanged);
    CurrencyManager::OnCurrencyAddedEffect.Subscribe(this, &CurrencyGUI::OnCurrencyAdded);
    CurrencyManager::OnInsufficientCurrency.Subscribe(this, &CurrencyGUI::OnInsufficientCurrency);
}

void CurrencyGUI::OnCurrencyChanged(int, int newValue, CurrencyType type) {
    if (type == currencyType) valueText->SetText(newValue);
}

void CurrencyGUI::OnCurrencyAdded(int value, Ref<SceneObject> from, CurrencyType type) {
    // A grant without a source object gives the icons no place to start from, and an inactive
    // counter launches none. The number does not depend on this, since OnCurrencyChanged sets it.
    if (type != currencyType || !from || !Object().IsActive()) return;
    // Rounds up, so that a small grant still sends one icon. At 100 per icon, 30 sends 1, 250
    // sends 3, and 9000 would send 90 but stops at 50.
    const int icons = static_cast<int>(std::min(std::ceil(value / effectCountPer), kMostIcons));
    for (int i = 0; i < icons; ++i) LaunchIcon(from->Position());
}

void CurrencyGUI::LaunchIcon(Vec2 start) {
    const Ref<CurrencyEffect> icon = currencyEffect->StartEffect(start, EffectManager::Instance().Object());
    if (!icon) return;
    icon->Get<Image>().sprite = iconContainer->sprite;
    // Both legs take the same random time, so a flight lasts from 0.4 to 1 second and icons
    // launched together land one after another.
    const float seconds = Random::Cosmetic().Float(kShortestLeg, kLongestLeg);
    // The flight belongs to the icon, which outlives the scene and must go back to its pool even without the counter.
    Tween::Sequence(*icon)
        .Append(Tween::Move(icon, start + Random::Cosmetic().InCircle(kScatterRadius), seconds).Eased(Ease::OutSine))
        .Append(Tween::Move(icon, iconContainer->Position(), seconds).Eased(Ease::InSine))
        .Then(this, &CurrencyGUI::OnIconArrived)
        .ThenDeactivate();
}

void CurrencyGUI::OnIconArrived() {
    SoundManager::PlayRandomSfx(currencyEffectSFX);
    // The exchange sets the flag and returns its old value. When many icons land close together,
    // the first starts the jolt and the others only play their sound until it ends.
    if (std::exchange(isPlayingEffect, true)) return;
    Tween::PunchPosition(valueText, {0, kJolt}, 0.2f);
    Tween::PunchPosition(iconContainer, {0, kJolt}, 0.2f).Then(this, [this] { isPlayingEffect = false; });
}

void CurrencyGUI::OnInsufficientCurrency(CurrencyType type) {
    // The type is tested first, so that a shortage of another currency does not set the flag here.
    if (type != currencyType || std::exchange(isPlayingEffect, true)) return;
    Tween::Tint(*iconContainer, Color::Red(), 0);
    Tween::PunchPosition(iconContainer, kJolt, 2);
    Tween::PunchPosition(valueText, kJolt, 2);
    // The shop opens only when this shake ends, which lets the player see which balance is short.
    // The flag is released before the colour starts to fade back.
    Tween::PunchPosition(*this, kJolt, 1.5f).Then(this, [this] {
        isPlayingEffect = false;
        Tween::Tint(*iconContainer, defaultColor, 2);
        Store::ShowStore(storeTab);
    });
}

}  // namespace kelvarra
