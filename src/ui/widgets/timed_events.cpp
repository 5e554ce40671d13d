/*
 * Starts delayed calls from a list of entries, each with its own delay.
 */
#include "ui/widgets/timed_events.h"

#include "engine/data/schema.h"

namespace kelvarra {

KV_REGISTER(TimedEvents, Component);

void TimedAction::Describe(Schema<TimedAction>& type) {
    type.Field("action", &TimedAction::action);
    type.Field("time", &TimedAction::time).AtLeast(0);
}

void TimedEvents::Describe(Schema<TimedEvents>& type) {
    type.Field("timedActions", &TimedEvents::timedActions);
    type.Operation("StartAction", &TimedEvents::StartAction);
}

void TimedEvents::StartAction(int index) {
    if (index < 0 || index >= std::ssize(timedActions)) return;
    // The entry is looked up again when the delay ends, so the list must not shrink meanwhile.
    // Each start schedules a call of its own.
    After(timedActions[index].time, [this, index] { timedActions[index].action.Raise(); });
}

}  // namespace kelvarra
