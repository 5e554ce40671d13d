#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace kelvarra {

/// Calls that are made after a delay in game time.
struct TimedAction {
    EventList<> action;
    float time = 0;

    static void Describe(Schema<TimedAction>& type);
};

/// Lets data start delayed calls by their number.
class TimedEvents : public Component {
public:
    std::vector<TimedAction> timedActions;

    /// An index without an entry is ignored.
    void StartAction(int index);

    static void Describe(Schema<TimedEvents>& type);
};

}  // namespace kelvarra
