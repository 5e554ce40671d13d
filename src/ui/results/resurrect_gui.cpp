/*
 * Counts down in real time after the player dies and sells the run back for gems before the time
 * is up. The death event starts the countdown, which ends by raising `OnTimerComplete`. The offer
 * steers it through the timer's `isActive` flag: a player short of gems holds it, `ContinueGame`
 * lets it go on, and a purchase stops it altogether, so that its event does not follow. The choice
 * between the hearts and the second-chance panel is separate and depends on
 * `GameSettings::DordorsGrace` alone.
 */
#include "ui/results/resurrect_gui.h"

#include "core/flow/game_manager.h"
#include "core/settings/game_settings.h"
#include "core/sound/sound_manager.h"
#include "core/util/helper.h"
#include "core/wallet/currency_manager.h"
#include "creatures/life/player_life.h"
#include "engine/animation/tween.h"
#include "engine/data/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_element.h"
#include "meta/characters/character.h"
#include "player/player.h"
#include "ui/results/gameover_gui.h"

namespace kelvarra {

KV_REGISTER(TimerCircleGUI, Component);
KV_REGISTER(ResurrectGUI, Component);
KV_REGISTER(ShowSecondChance, Component);

namespace {

// Real seconds between `OnAccepted` and the revival itself.
constexpr float kSecondsToResurrect = 1.5f;
constexpr int kGraceForSecondChance = 3;

}  // namespace

void TimerCircleGUI::Describe(Schema<TimerCircleGUI>& type) {
    type.Field("circleFill", &TimerCircleGUI::circleFill).Required();
    type.Field("time", &TimerCircleGUI::time).AtLeast(1);
    type.Field("timerSFX", &TimerCircleGUI::timerSFX);
    type.Field("timeoutSFX", &TimerCircleGUI::timeoutSFX);
    type.Field("OnTimerComplete", &TimerCircleGUI::OnTimerComplete);
}

void TimerCircleGUI::OnStart() {
    PlayerLife::OnPlayerDeath.Subscribe(this, &TimerCircleGUI::StartTimer);
}

void TimerCircleGUI::StartTimer() {
    if (!Object().IsActive()) return;
    isActive = true;
    // A countdown left from an earlier death would tick alongside the new one and raise the event
    // on its own.
    StopAllRoutines();
    StartRoutine(Countdown());
}

// With `time` at 5 the ring is sent to 1, 0.8, 0.6, 0.4, 0.2 and 0, which makes six ticks of a
// second each. The timeout sound follows, and the event comes a second after that, so an unbroken
// countdown lasts about seven seconds.
Routine TimerCircleGUI::Countdown() {
    for (float left = time; left >= 0;) {
        if (isActive) {
            Tween::To(*circleFill, &Image::fill, left / time, 0.3f);
            SoundManager::PlayRandomSfx(timerSFX);
            left -= 1;
        }
        // The wait stands outside the test, so a held countdown still yields and looks at the flag
        // once a second. Inside it, a held countdown would spin without ever giving control back.
        co_await Helper::GetRealWait(1);
    }
    SoundManager::PlayRandomSfx(timeoutSFX);
    // The offer can still be put on hold after the last tick. The event then waits until the flag
    // is set again, and the first second passes in either case.
    do {
        co_await Helper::GetRealWait(1);
    } while (!isActive);
    OnTimerComplete.Raise();
}

void ResurrectGUI::Describe(Schema<ResurrectGUI>& type) {
    type.Field("gemCost", &ResurrectGUI::gemCost).AtLeast(0);
    type.Field("timerGUI", &ResurrectGUI::timerGUI).Required();
    type.Field("gemText", &ResurrectGUI::gemText).Required();
    type.Field("lifeText", &ResurrectGUI::lifeText).Required();
    type.Field("buttons", &ResurrectGUI::buttons);
    type.Field("continueIcon", &ResurrectGUI::continueIcon).Required();
    type.Field("playerImage", &ResurrectGUI::playerImage).Required();
    type.Field("friendImage", &ResurrectGUI::friendImage).Required();
    type.Field("friendHeart", &ResurrectGUI::friendHeart).Required();
    type.Field("lifeLostSFX", &ResurrectGUI::lifeLostSFX);
    type.Field("OnAccepted", &ResurrectGUI::OnAccepted);
    type.Operation("GemResurrect", &ResurrectGUI::GemResurrect);
    type.Operation("ContinueGame", &ResurrectGUI::ContinueGame);
}

void ResurrectGUI::OnEnable() {
    // `ResurrectRoutine` leaves the buttons disabled, so a second offer has to enable them again.
    SetButtonsInteractable(true);
    if (const Ref<Player> player = Player::GetMainPlayer()) {
        playerImage->sprite = player->character->characterImage;
        // The `g` format drops trailing zeros: 3.0 shows as "+3" and 2.5 as "+2.5".
        lifeText->SetText(fmt::format("+{:g}", Player::GetMaxLife()));
        gemText->SetText(gemCost);
    }
    const Ref<Player> friendPlayer = Player::GetFriendPlayer();
    if (friendPlayer) friendImage->sprite = friendPlayer->character->characterImage;
    friendImage->Object().SetActive(bool(friendPlayer));
    friendHeart->SetActive(bool(friendPlayer));
}

void ResurrectGUI::GemResurrect() {
    // The routine runs on for a moment after payment, and a second press in that time must not
    // charge again. The state check turns away presses that come when no offer is open.
    if (resurrection_.IsRunning() || GameManager::GetGameState() != GameState::Resurrect) return;
    if (!CurrencyManager::ValidateGems(gemCost, true)) {
        // Nothing has been charged on this path. The countdown stays held until `ContinueGame`,
        // and the gems are checked afresh at the next press.
        SetCounting(false);
        GameManager::PausGame();
        return;
    }
    CurrencyManager::UseCurrency(gemCost, CurrencyType::Gem, "resurrect");
    resurrection_ = StartRoutine(ResurrectRoutine());
}

void ResurrectGUI::SetCounting(bool counting) {
    timerGUI->isActive = counting;
    continueIcon->SetActive(!counting);
}

void ResurrectGUI::SetButtonsInteractable(bool interactable) {
    for (const Ref<Button>& button : buttons) button->interactable = interactable;
}

Routine ResurrectGUI::ResurrectRoutine() {
    SetButtonsInteractable(false);
    // The timer must stop before the wait below, or it could run out and raise `OnTimerComplete`
    // for a run that has been paid for.
    timerGUI->StopAllRoutines();
    continueIcon->SetActive(false);
    SoundManager::PlayRandomSfx(lifeLostSFX);
    OnAccepted.Raise();
    co_await Helper::GetRealWait(kSecondsToResurrect);

    Player::currentPlayer->playerLife->Ressurect();
    GameoverGUI::hasResurrected = true;
    UiElement::Hide("Resurrect", "Player GUI");
    UiElement::Hide("Stats", "Main Menu");
}

void ShowSecondChance::Describe(Schema<ShowSecondChance>& type) {
    type.Field("secondChancePanel", &ShowSecondChance::secondChancePanel).Required();
    type.Field("indicatorPanel", &ShowSecondChance::indicatorPanel).Required();
    type.Field("indicatorHearts", &ShowSecondChance::indicatorHearts);
}

void ShowSecondChance::OnEnable() {
    const int grace = GameSettings::DordorsGrace;
    indicatorPanel->SetActive(grace < kGraceForSecondChance);
    secondChancePanel->SetActive(grace >= kGraceForSecondChance);
    // A grace of 0 lights the first heart and a grace of 2 the first three. From 3 on, the panel
    // that holds them gives way to the other one.
    for (int i = 0; i < std::ssize(indicatorHearts); ++i) indicatorHearts[i]->SetActive(i <= grace);
}

}  // namespace kelvarra
