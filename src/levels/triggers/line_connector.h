#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace kelvarra {

class LineRenderer;

/// Keeps a line running through moving objects, leaving out those that have gone.
class LineConnector : public Component {
public:
    Ref<LineRenderer> line;
    std::vector<Ref<SceneObject>> transforms;
    /// Seconds between updates.
    float updateRate = 0.05f;

    static void Describe(Schema<LineConnector>& type);

private:
    void OnEnable() override { StartRoutine(Follow()); }
    void OnDisable() override { StopAllRoutines(); }
    Routine Follow();
};

}  // namespace kelvarra
