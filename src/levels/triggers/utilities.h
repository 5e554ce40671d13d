#pragma once

#include "engine/scene/component.h"

namespace kelvarra {

/// Swings its object, colliders and all, from side to side.
class Rotator : public Component {
public:
    /// Degrees to either side; a negative one swings the other way first.
    float angle = 0;
    /// Radians of the swing's phase a second.
    float rotationSpeed = 10;

    static void Describe(Schema<Rotator>& type);

private:
    void OnUpdate() override;
};

/// Lets a binding put its object away.
class DisableObject : public Component {
public:
    void Disable() { Object().SetActive(false); }

    static void Describe(Schema<DisableObject>& type);
};

/// Marks a point of a patrol. It only holds data.
class PatrolWaypoint : public Component {
public:
    float StopProbability = 0.5f;
    float StopDuration = 3;
    float StopDurationVariation = 2;

    static void Describe(Schema<PatrolWaypoint>& type);
};

/// Marks the size of a world's squares. It only holds data.
class WorldGenerator : public Component {
public:
    int squareSize = 100;

    static void Describe(Schema<WorldGenerator>& type);
};

}  // namespace kelvarra
