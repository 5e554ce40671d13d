/*
 * Lowers a hunger value by one for each second of active play outside a frenzy and raises it again
 * with score or a resurrection. At zero, every further step also damages the fish. SetHunger caps
 * the value at the top, while GrowHungrier keeps its own steps from going below zero. Redraw
 * derives the bar, its colour and the warning from the value.
 */
#include "ui/hud/meters/hunger_gui.h"

#include <algorithm>

#include "core/flow/game_manager.h"
#include "core/settings/game_settings.h"
#include "core/sound/sound_manager.h"
#include "creatures/attacks/bite_attack.h"
#include "creatures/life/player_life.h"
#include "engine/data/schema.h"
#include "engine/ui/image.h"
#include "player/player.h"

namespace kelvarra {

KV_REGISTER(HungerGUI, Component);

namespace {

constexpr float kSecondsPerStep = 1;
constexpr float kFullAbove = 15;
constexpr float kHalfAbove = 5;
constexpr float kStepsToStarve = 10;
constexpr float kFillSeconds = 1;

void Starve(Player& fish) {
    const float damage = fish.playerLife->maxLife / kStepsToStarve;
    // The bite's own damage is subtracted so that bite and difference together make a tenth of the
    // maximum life. With a maximum of 50 and a bite of 8, the difference is 5 - 8 = -3.
    fish.playerLife->TakeDamage(*fish.biteAttack, true, damage - fish.biteAttack->damage, false);
}

}  // namespace

void HungerGUI::Describe(Schema<HungerGUI>& type) {
    type.Field("_fill", &HungerGUI::_fill).Required();
    type.Field("_icon", &HungerGUI::_icon).Required();
    type.Field("_full", &HungerGUI::_full);
    type.Field("_half", &HungerGUI::_half);
    type.Field("_low", &HungerGUI::_low);
    type.Field("_lowSfx", &HungerGUI::_lowSfx);
}

void HungerGUI::SetHunger(float value) {
    _hunger = std::min<float>(value, GameSettings::MaxHunger);
}

void HungerGUI::OnEnable() {
    Player::OnAddedScore.SubscribeWhileEnabled(this, &HungerGUI::OnAddedScore);
    PlayerLife::OnPlayerResurrect.SubscribeWhileEnabled(this, &HungerGUI::OnPlayerResurrect);
}

void HungerGUI::OnStart() {
    SetHunger(GameSettings::MaxHunger);
    Redraw();
}

void HungerGUI::OnLateUpdate() {
    if (GameManager::GetGameState() != GameState::Active) return;
    hungerTimer += Time::Delta();
    if (hungerTimer < kSecondsPerStep) return;
    // Time beyond the full second is dropped, so a long frame costs one point at most.
    hungerTimer = 0;
    if (!Player::currentPlayer->hasFrenzy) GrowHungrier(*Player::currentPlayer);
}

void HungerGUI::OnAddedScore(int addedScore) {
    SetHunger(_hunger + addedScore);
    Redraw();
}

void HungerGUI::OnPlayerResurrect() {
    SetHunger(GameSettings::MaxHunger);
}

void HungerGUI::GrowHungrier(Player& fish) {
    SetHunger(std::max(_hunger - 1, 0.f));
    if (_hunger <= 0) Starve(fish);
    Redraw();
}

void HungerGUI::Redraw() {
    // Both bounds are exclusive: 15 already takes the half colour, and 5 the low one.
    _fill->color = _hunger > kFullAbove ? _full : _hunger > kHalfAbove ? _half : _low;
    if (_hunger <= kHalfAbove) {
        // Sounds on every redraw while low, whereas the shake waits for the previous one to end.
        SoundManager::PlayRandomSfx(_lowSfx);
        if (!shake_.IsPlaying()) shake_ = Tween::ShakeScale(_icon, 0.9f, 0.5f, 10, 10);
    }
    Tween::To(*_fill, &Image::fill, _hunger / GameSettings::MaxHunger, kFillSeconds);
}

}  // namespace kelvarra
