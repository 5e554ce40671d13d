#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace kelvarra {

class Attack;
class RigidBody;

/// A maw that swallows the bodies that enter its trigger. The player is hurt instead.
class Consumer : public Component {
public:
    Ref<Attack> attack;
    LayerMask layers;
    /// Swallowed bodies are listed in `consumedBodies`, inactive, to be spat out again.
    bool saveConsumedObject = true;
    std::vector<Ref<RigidBody>> consumedBodies;
    EventList<RigidBody&> OnConsumed;

    static void Describe(Schema<Consumer>& type);

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace kelvarra
