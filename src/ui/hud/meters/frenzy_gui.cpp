/*
 * Keeps a meter of points that score events feed and an endless routine drains. Once the points
 * reach the limit, the registered fish enter a frenzy, and the drain restarts from the total level
 * and quickens with each step. When the points run out, the drain routine itself ends the frenzy
 * and waits out the grace time. The event handlers and the routine share the points, the drain
 * rate and the active flag.
 */
#include "ui/hud/meters/frenzy_gui.h"

#include <algorithm>

#include "core/settings/game_settings.h"
#include "core/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/data/schema.h"
#include "engine/ui/image.h"
#include "levels/bosses/boss_gate.h"
#include "player/player.h"

namespace kelvarra {

KV_REGISTER(FrenzyGUI, Component);

namespace {

constexpr float kNormalDrain = 1;
constexpr float kHardModeDrain = 5;
/// By how much the drain of a frenzy quickens each second.
constexpr float kDrainGrowth = 1.5f;
constexpr int kPointsPerKill = 2;
/// The fish stay safe this long after the meter has run out.
constexpr float kGraceSeconds = 0.5f;

constexpr const char* kStartTrigger = "frenzy";
constexpr const char* kActiveFlag = "isActive";

bool IsFishInFrenzy() {
    return Player::currentPlayer && Player::currentPlayer->hasFrenzy;
}

void ForEachFish(void (Player::*action)()) {
    for (const auto& [index, fish] : Player::playerCharacters) {
        if (fish) (*fish.*action)();
    }
}

}  // namespace

void FrenzyGUI::Describe(Schema<FrenzyGUI>& type) {
    type.Field("frenzyLimit", &FrenzyGUI::frenzyLimit).Above(0);
    type.Field("timeUpdate", &FrenzyGUI::timeUpdate).Above(0);
    type.Field("fill", &FrenzyGUI::fill).Required();
    type.Field("icon", &FrenzyGUI::icon).Required();
    type.Field("animator", &FrenzyGUI::animator).Required();
    type.Field("frenzyMusic", &FrenzyGUI::frenzyMusic);
    type.Field("frenzyStartClip", &FrenzyGUI::frenzyStartClip);
    type.Field("frenzyEndClip", &FrenzyGUI::frenzyEndClip);
    type.Field("frenzyVFXPrefab", &FrenzyGUI::frenzyVFXPrefab).Required();
}

void FrenzyGUI::Validate() const {
    animator->ExpectTrigger(kStartTrigger);
    animator->ExpectBool(kActiveFlag);
}

void FrenzyGUI::OnStart() {
    // Set before the subscriptions and the routine, because Limit and Drain both read these
    // values.
    _tickPerSec = defaultTick = GameSettings::HardMode() ? kHardModeDrain : kNormalDrain;
    fill->fill = 0;
    Player::OnAddedScore.Subscribe(this, &FrenzyGUI::UpdateFrenzy);
    Player::OnPlayerSwitch.Subscribe(this, &FrenzyGUI::OnPlayerSwitch);
    BossGate::OnBossGateClosed.Subscribe(this, &FrenzyGUI::OnBossFight);
    StartRoutine(Drain());
}

float FrenzyGUI::Limit() const {
    // In normal mode with a frenzyLimit of 8 and a total level of 3, this gives 1 + 8 * 2 * 3 = 49
    // points.
    return defaultTick + frenzyLimit * 2 * Player::GetTotalLevel();
}

void FrenzyGUI::UpdateFrenzy(int addedScore) {
    // The halving is an integer division: a score of 5 earns 5 / 2 + 2 = 4 points.
    const int earned = addedScore / 2 + kPointsPerKill;
    frenzyPoints += earned;
    // During a frenzy the points still count and so prolong it, but the bar is left to Drain and
    // no second frenzy can start.
    if (!IsFishInFrenzy()) {
        ShowPoints();
        if (frenzyPoints >= Limit()) StartFrenzy();
    }
    if (!punch_.IsPlaying()) punch_ = Tween::PunchScale(icon, 0.5f, 0.3f, 3);
}

void FrenzyGUI::OnPlayerSwitch(Player& newPlayer) {
    // A fish that takes over in mid-frenzy joins it, and the effect moves along to the new fish.
    if (frenzyActive) {
        newPlayer.StartFrenzy();
        if (frenzyVFX) frenzyVFX->SetParent(&newPlayer.Object(), false);
    }
    UpdateFrenzy(0);
}

void FrenzyGUI::OnBossFight() {
    frenzyPoints = 0;
    Tween::ShakePosition(icon, 0.3f, 0.5f, 3);
    UpdateFrenzy(0);
}

void FrenzyGUI::ShowPoints() const {
    Tween::To(*fill, &Image::fill, std::clamp(frenzyPoints / Limit(), 0.f, 1.f), timeUpdate).Eased(Ease::Linear);
}

void FrenzyGUI::StartFrenzy() {
    frenzyActive = true;
    _tickPerSec = Player::GetTotalLevel();
    SoundManager::PlayRandomSfx(frenzyStartClip);
    SoundManager::Instance().PlayActionMusicLoop(frenzyMusic);
    animator->SetTrigger(kStartTrigger);
    animator->SetBool(kActiveFlag, true);
    frenzyVFX = frenzyVFXPrefab->Instantiate(&Player::currentPlayer->Object());
    ForEachFish(&Player::StartFrenzy);
}

Routine FrenzyGUI::Drain() {
    while (true) {
        co_await Wait(timeUpdate);
        frenzyPoints -= _tickPerSec * timeUpdate;
        // The rate is per second, so it grows by a share of each step. With steps of 0.25 seconds
        // a frenzy that starts at 4 points a second loses 5.5 a second after four steps.
        if (IsFishInFrenzy()) _tickPerSec += kDrainGrowth * timeUpdate;
        const bool ranOut = frenzyPoints < 0;
        if (ranOut) frenzyPoints = 0;
        ShowPoints();
        // Awaiting StopFrenzy holds the drain through the grace time, so points earned meanwhile
        // are kept in full.
        if (ranOut && frenzyActive) co_await StopFrenzy();
    }
}

Routine FrenzyGUI::StopFrenzy() {
    // Cleared before the wait, so OnPlayerSwitch starts no frenzy on a fish that takes over during
    // the grace time.
    frenzyActive = false;
    _tickPerSec = defaultTick;
    animator->SetBool(kActiveFlag, false);
    SoundManager::Instance().StopActionMusic();
    SoundManager::PlayRandomSfx(frenzyEndClip);
    if (frenzyVFX) frenzyVFX->Destroy();
    co_await Wait(kGraceSeconds);
    ForEachFish(&Player::StopFrenzy);
}

}  // namespace kelvarra
