#pragma once

#include "engine/scene/component.h"

namespace kelvarra {

class Modifier;
using ModifierEvent = EventList<Modifier&>;

/// Carries a value for a while, then announces its end and removes itself.
class Modifier : public Component {
public:
    int value = 0;
    /// Seconds of game time; with 0 it stays until removed.
    float duration = 0;
    ModifierEvent OnRemoveEvent;

    /// Without raising `OnRemoveEvent`.
    void RemoveModifier();

    static void Describe(Schema<Modifier>& type);

private:
    void OnStart() override;
};

}  // namespace kelvarra
