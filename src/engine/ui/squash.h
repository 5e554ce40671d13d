#pragma once

#include "engine/time.h"

namespace kelvarra {

/// The size at which a pressed control is drawn: it sinks at once, and springs back with a wobble.
class Squash {
public:
    void SetPressed(bool pressed);
    /// `depth` is the fraction by which it shrinks while it is pressed.
    float Scale(float depth) const;

private:
    bool pressed_ = false;
    double changedAt_ = -1;
};

}  // namespace kelvarra
