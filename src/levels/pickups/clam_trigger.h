#pragma once

#include "engine/audio/clip.h"
#include "engine/scene/component.h"
#include "levels/pickups/pearl.h"

namespace kelvarra {

class Animator;

/// A socket that takes one pearl of its kind, and shows which to a fish that comes without it.
class ClamTrigger : public Component {
public:
    PearlType pearlType = PearlType::White;
    Ref<SceneObject> pearlPosition;
    Ref<SceneObject> notification;
    /// How long the notification stays after the fish has left.
    float notificationOpenTime = 3;
    Clip failSfx;
    Clip successSfx;
    EventList<> pearlEntered;
    /// Optional, with the triggers "Has Pearl" and "Reset".
    Ref<Animator> animator;

    bool HasBeenOpened() const { return _hasBeenOpened; }
    /// Has it take another pearl.
    void ReEnableClam();

    static void Describe(Schema<ClamTrigger>& type);

private:
    void OnStart() override { notification->SetActive(false); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void Receive(Pearl& pearl);
    void ShowNotification();
    Routine CloseNotification();

    bool _hasBeenOpened = false;
    bool _notificationOpen = false;
    RoutineHandle closing_;
};

}  // namespace kelvarra
