#pragma once

#include "engine/scene/component.h"

namespace kelvarra {

/// Keeps its object hidden until it is told to pop in.
class ScaleGUI : public Component {
public:
    /// The scale that the object had when it woke.
    Vec2 scaleTo{1};
    // The punch that follows growing.
    float duration = 0.3f;
    Vec2 punch{0.2f};
    int vibrato = 3;
    float elasticity = 0;

    void ScaleIn();
    void ScaleOut();

    static void Describe(Schema<ScaleGUI>& type);

private:
    void OnWake() override;

    bool isWanted_ = false;
};

}  // namespace kelvarra
