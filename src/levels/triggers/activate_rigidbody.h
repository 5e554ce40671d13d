#pragma once

#include "engine/scene/component.h"

namespace kelvarra {

/// A body that stands fast until it is let loose. From then on it moves only while its object's renderer is in sight.
class ActivateRigidbody : public Component {
public:
    bool hasBeenActivated = false;
    EventList<> OnActivated;

    void ActivateBody();

    static void Describe(Schema<ActivateRigidbody>& type);

private:
    void Validate() const override;
    void OnBecameVisible() override;
    void OnBecameInvisible() override;

    /// Kept while it is out of sight.
    Vec2 velocity{0};
};

}  // namespace kelvarra
