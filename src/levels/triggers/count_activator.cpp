/*
 * Counts calls up to a goal, raises an event there and begins again from zero.
 */
#include "levels/triggers/count_activator.h"

#include "engine/data/schema.h"

namespace kelvarra {

KV_REGISTER(CountActivator, Component);

void CountActivator::Describe(Schema<CountActivator>& type) {
    type.Field("_count", &CountActivator::_count).AtLeast(0);
    type.Field("_triggerCount", &CountActivator::_triggerCount).AtLeast(1);
    type.Field("OnCountReached", &CountActivator::OnCountReached);
    type.Operation("IncrementCount", &CountActivator::IncrementCount);
    type.Operation("DecrementCount", &CountActivator::DecrementCount);
}

void CountActivator::IncrementCount() {
    if (++_count < _triggerCount) return;
    // Reset before the event, so that a listener which counts again starts a new round. With a
    // goal of 3, the third call raises it; a _count set to 1 beforehand needs two calls.
    _count = 0;
    OnCountReached.Raise();
}

}  // namespace kelvarra
