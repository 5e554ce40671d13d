/*
 * Runs the account controls of the settings: one button signs in or out, the other loads the
 * progress from the cloud. Signing in is answered later through `onSignInChanged`, and the button
 * then redraws itself from the state of the account. Loading gives its result at once, which the
 * panel shows for a moment before `HidePanel` puts back its question. Failures of either kind end
 * up in the same error popup.
 */
#include "ui/settings/account_gui.h"

#include "core/cloud/sync_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/animation/tween.h"
#include "engine/animation/tween_player.h"
#include "engine/data/schema.h"
#include "engine/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/popup.h"
#include "engine/ui/terms.h"
#include "platform/device.h"

namespace kelvarra {

namespace {

constexpr float kErrorSeconds = 3.3f;
constexpr float kResultSeconds = 2.5f;
/// A tenth of the button's height.
constexpr float kShake = 8;

void ShowError(const std::string& message) {
    Popup::Enqueue("ErrorPanel", {Translate("Oops!"), message, {}, kErrorSeconds});
}

GameServices& Account() {
    return *Device::Get().gameServices;
}

}  // namespace

KV_REGISTER(LoginButton, Component);

void LoginButton::Describe(Schema<LoginButton>& type) {
    type.Field("succesfulSprite", &LoginButton::succesfulSprite);
    type.Field("warningSprite", &LoginButton::warningSprite);
    type.Field("backgroundImage", &LoginButton::backgroundImage).Required();
    type.Field("button", &LoginButton::button).Required();
    type.Field("text", &LoginButton::text).Required();
    type.Operation("LoginClicked", &LoginButton::LoginClicked);
}

void LoginButton::OnEnable() {
    Account().onSignInChanged.SubscribeWhileEnabled(this, &LoginButton::OnSignInChanged);
    // The subscription lasts only while the button is enabled, so a change made in the meantime
    // has to be picked up here.
    Refresh();
}

void LoginButton::Refresh() {
    const bool signedIn = Account().IsSignedIn();
    backgroundImage->sprite = signedIn ? succesfulSprite : warningSprite;
    text->SetTerm(signedIn ? "Sign out" : "Sign in");
}

void LoginButton::LoginClicked() {
    // Signing out leaves the button enabled, as only a sign-in has a pending answer to guard
    // against.
    if (Account().IsSignedIn()) return SyncManager::Instance().LogOut();
    // Disabled before the call, so that an answer arriving during `Login` itself is not undone by
    // this line.
    button->interactable = false;
    SyncManager::Instance().Login();
}

void LoginButton::OnSignInChanged(const ServiceResult& result) {
    if (!result.success) ShowError(result.error);
    // This happens after a failure too, or the player could not try again.
    button->interactable = true;
    Refresh();
}

KV_REGISTER(SyncButtonUI, Component);

void SyncButtonUI::Describe(Schema<SyncButtonUI>& type) {
    type.Field("tween", &SyncButtonUI::tween);
    type.Field("_syncButton", &SyncButtonUI::_syncButton).Required();
    type.Field("_syncText", &SyncButtonUI::_syncText).Required();
    type.Field("succesfulSprite", &SyncButtonUI::succesfulSprite);
    type.Field("errorSprite", &SyncButtonUI::errorSprite);
    type.Field("backgroundImage", &SyncButtonUI::backgroundImage).Required();
    type.Field("loginButton", &SyncButtonUI::loginButton).Required();
    type.Field("panel", &SyncButtonUI::panel).Required();
    type.Operation("OnToggleClick", &SyncButtonUI::OnToggleClick);
    type.Operation("LoadProgress", &SyncButtonUI::LoadProgress);
}

// The panel opens only if the cloud is available. Otherwise the sign-in button shakes to show
// where to begin.
void SyncButtonUI::OnToggleClick() {
    if (SyncManager::IsAvailable()) return panel->SetActive(true);
    Tween::PunchPosition(loginButton, kShake, 0.2f, 0, 0);
    SoundManager::PlayFailSFX();
}

void SyncButtonUI::LoadProgress() {
    // It stays disabled until `HidePanel` ends, so a second load cannot start while the result is
    // on show and save that result as the question.
    _syncButton->interactable = false;
    // The text and the background are kept before the result overwrites them. The text is saved as
    // displayed, which is why it goes back through `SetText` and not as a term.
    const std::string question = _syncText->Text();
    const Sprite look = backgroundImage->sprite;
    const SyncManager::SyncResult result = SyncManager::Instance().LoadProgress();
    if (tween) tween->Play();
    if (result.success) {
        _syncText->SetTerm("Load Successful!");
        backgroundImage->sprite = succesfulSprite;
    } else {
        _syncText->SetTerm("Sync Failed");
        ShowError(result.errorMessage);
        backgroundImage->sprite = errorSprite;
        Log::Error("{}", result.errorMessage);
    }
    StartRoutine(HidePanel(question, look));
}

// Both values are taken by copy, since the routine needs them long after `LoadProgress` has
// returned.
Routine SyncButtonUI::HidePanel(std::string question, Sprite look) {
    co_await Wait(kResultSeconds, Clock::Real);
    panel->SetActive(false);
    // Ready for the next time that the panel opens.
    _syncText->SetText(question);
    backgroundImage->sprite = look;
    _syncButton->interactable = true;
}

}  // namespace kelvarra
