/*
 * Gives the current fish a boon when the scene calls `GetPower` on a pick-up. `OnStart` settles
 * the strength once, and the override then spends it: a life is added on the spot, while speed is
 * lent through a routine that takes it back. The base version supplies the burst, the sound and
 * the vanishing, which an override gets only by calling it.
 */
#include "levels/pickups/powerups.h"

#include "core/settings/game_settings.h"
#include "core/sound/sound_manager.h"
#include "creatures/life/player_life.h"
#include "engine/data/schema.h"
#include "engine/scene/hold.h"
#include "levels/effects/effect_particle.h"
#include "levels/effects/following_effects.h"
#include "player/player.h"

namespace kelvarra {

KV_REGISTER(Powerup, Component);
KV_REGISTER(Lifeup, Powerup);
KV_REGISTER(Speedup, Powerup);
KV_REGISTER(Timeup, Powerup);

namespace {

constexpr int kHardModeFactor = 2;

// `speed` is a copy, so the amount taken back equals the amount added. The hold lives in the
// coroutine's frame across the wait, and so ends with it.
Routine Hasten(Ref<Player> fish, int speed, float seconds) {
    fish->movementSpeed.AddModifier(speed);
    const Hold haste = Hold::Undoing(*fish, [fish, speed] { fish->movementSpeed.RemoveModifier(speed); });
    co_await Wait(seconds);
}

}  // namespace

void Powerup::Describe(Schema<Powerup>& type) {
    type.Field("collectEffect", &Powerup::collectEffect).Required();
    type.Field("icon", &Powerup::icon);
    type.Field("soundEffect", &Powerup::soundEffect);
    type.Field("value", &Powerup::value).AtLeast(0);
    type.Field("duration", &Powerup::duration).AtLeast(0);
    type.Operation("GetPower", &Powerup::GetPower);
}

void Powerup::OnStart() {
    // A `value` of 3 becomes 6; `duration` stays as it was set.
    if (GameSettings::HardMode()) value *= kHardModeFactor;
}

void Powerup::GetPower() {
    collectEffect->StartEffect(Position());
    SoundManager::PlayRandomSfx(soundEffect);
    Object().SetActive(false);
}

void Lifeup::GetPower() {
    Powerup::GetPower();
    Player::currentPlayer->playerLife->AddLife(value);
}

void Speedup::Describe(Schema<Speedup>& type) {
    type.Field("trailEffect", &Speedup::trailEffect).Required();
}

void Speedup::GetPower() {
    Player& fish = *Player::currentPlayer;
    // Hosted by the fish, which outlasts the pick-up.
    fish.StartRoutine(Hasten(fish, value, duration));
    trailEffect->StartEffect(fish.Object(), duration);
}

}  // namespace kelvarra
