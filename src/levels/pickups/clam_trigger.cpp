#include "levels/pickups/clam_trigger.h"

#include "core/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/data/schema.h"
#include "engine/physics/collider.h"
#include "player/player.h"

namespace kelvarra {

KV_REGISTER(ClamTrigger, Component);

namespace {

constexpr float kReceiveSeconds = 0.5f;
constexpr float kPopInSeconds = 0.3f;
constexpr float kShrinkSeconds = 0.2f;

}  // namespace

void ClamTrigger::Describe(Schema<ClamTrigger>& type) {
    type.Field("pearlType", &ClamTrigger::pearlType);
    type.Field("pearlPosition", &ClamTrigger::pearlPosition).Required();
    type.Field("notification", &ClamTrigger::notification).Required();
    type.Field("notificationOpenTime", &ClamTrigger::notificationOpenTime).AtLeast(0);
    type.Field("failSfx", &ClamTrigger::failSfx);
    type.Field("successSfx", &ClamTrigger::successSfx);
    type.Field("pearlEntered", &ClamTrigger::pearlEntered);
    type.Field("animator", &ClamTrigger::animator);
    type.Operation("ReEnableClam", &ClamTrigger::ReEnableClam);
}

void ClamTrigger::ReEnableClam() {
    if (_hasBeenOpened && animator) animator->SetTrigger("Reset");
    _hasBeenOpened = false;
}

void ClamTrigger::OnTriggerEnter(Collider& other) {
    if (_hasBeenOpened) return;
    const Ref<Player> fish = Player::GetMainPlayer();
    const Ref<Pearl> pearl = fish ? fish->pearl : nullptr;
    if (pearl && pearl->type == pearlType) {
        // The fish's mouth comes in before its body, and must not be told that the right pearl is wrong.
        if (other.Object().HasTag("Player")) Receive(*pearl);
    } else if (!_notificationOpen) {
        ShowNotification();
    }
}

void ClamTrigger::OnTriggerExit(Collider&) {
    if (notification->IsActive() && _notificationOpen && !closing_.IsRunning()) {
        closing_ = StartRoutine(CloseNotification());
    }
}

void ClamTrigger::Receive(Pearl& pearl) {
    _hasBeenOpened = true;
    SoundManager::PlayRandomSfx(successSfx);
    pearl.Detach();
    // Or the fish could snatch it back on its way in, and be left carrying a pearl that is gone. As a trigger it
    // touches nothing, but an area that waits for it at the clam still sees it arrive.
    pearl.pearlCollider->SetTrigger(true);
    Tween::Move(pearl, pearlPosition->Position(), kReceiveSeconds).InGameTime().ThenDeactivate();
    if (animator) animator->SetTrigger("Has Pearl");
    pearlEntered.Raise();
}

void ClamTrigger::ShowNotification() {
    _notificationOpen = true;
    SoundManager::PlayRandomSfx(failSfx);
    notification->SetLocalScale(0);
    notification->SetActive(true);
    Tween::Scale(notification, 1, kPopInSeconds).Eased(Ease::OutBack);
}

Routine ClamTrigger::CloseNotification() {
    co_await Wait(notificationOpenTime);
    _notificationOpen = false;
    Tween::Scale(notification, 0, kShrinkSeconds).ThenDeactivate();
}

}  // namespace kelvarra
