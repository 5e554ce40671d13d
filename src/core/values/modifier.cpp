/*
 * Schedules the component's end when it starts, unless the duration is 0.
 */
#include "core/values/modifier.h"

#include "engine/data/schema.h"

namespace kelvarra {

KV_REGISTER(Modifier, Component);

void Modifier::Describe(Schema<Modifier>& type) {
    type.Field("value", &Modifier::value);
    type.Field("duration", &Modifier::duration).AtLeast(0);
    type.Field("OnRemoveEvent", &Modifier::OnRemoveEvent);
    type.Operation("RemoveModifier", &Modifier::RemoveModifier);
}

void Modifier::OnStart() {
    if (duration == 0) return;
    After(duration, [this] {
        // Raised before the removal, so listeners get a component that is still in place.
        OnRemoveEvent.Raise(*this);
        RemoveModifier();
    });
}

void Modifier::RemoveModifier() {
    // Cancels the scheduled end, so an early removal does not raise the event later.
    StopAllRoutines();
    Remove();
}

}  // namespace kelvarra
