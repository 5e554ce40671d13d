/*
 * Switches a cutscene's objects on or off, each at its own time after the start, or all at once on
 * request.
 */
#include "levels/story/cutscene_activition_event.h"

#include "engine/data/schema.h"

namespace kelvarra {

KV_REGISTER(CutsceneActivitionEvent, Component);

void ActivationTime::Describe(Schema<ActivationTime>& type) {
    type.Field("targetObject", &ActivationTime::targetObject).Required();
    type.Field("active", &ActivationTime::active);
    type.Field("time", &ActivationTime::time).AtLeast(0);
    type.Field("onActivation", &ActivationTime::onActivation);
}

void ActivationTime::Apply() const {
    if (targetObject) targetObject->SetActive(active);
    // Raised even when there is no `targetObject`, so an entry can serve for its event alone.
    onActivation.Raise();
}

void CutsceneActivitionEvent::Describe(Schema<CutsceneActivitionEvent>& type) {
    type.Field("activationList", &CutsceneActivitionEvent::activationList);
    type.Operation("StartActivationEvents", &CutsceneActivitionEvent::StartActivationEvents);
    type.Operation("RunAll", &CutsceneActivitionEvent::RunAll);
}

void CutsceneActivitionEvent::StartActivationEvents() {
    // Each timer refers to its entry in place, so the list must not grow or shrink while timers
    // wait.
    for (const ActivationTime& entry : activationList) After(entry.time, [&entry] { entry.Apply(); });
}

void CutsceneActivitionEvent::RunAll() {
    // Stops the waiting timers, which would otherwise apply their entries a second time. The
    // entries then run in list order, whatever their times, so of two for one object the later in
    // the list wins.
    StopAllRoutines();
    for (const ActivationTime& entry : activationList) entry.Apply();
}

}  // namespace kelvarra
