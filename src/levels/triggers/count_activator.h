#pragma once

#include "engine/scene/component.h"

namespace kelvarra {

/// Raises its event each time that it has been counted up to its goal.
class CountActivator : public Component {
public:
    EventList<> OnCountReached;

    void IncrementCount();
    void DecrementCount() { _count = std::max(_count - 1, 0); }

    static void Describe(Schema<CountActivator>& type);

private:
    int _count = 0;
    int _triggerCount = 3;
};

}  // namespace kelvarra
