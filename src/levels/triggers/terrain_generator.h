#pragma once

#include "engine/scene/component.h"

namespace kelvarra {

/// Gives the terrain on its object a random shape: a top that climbs to the right, a side, and a way back below.
class TerrainGenerator : public Component {
public:
    int vertCount = 10;
    float vertSpacing = 2;
    /// The most that a point strays from the straight way.
    float heightVariance = 4;

    static void Describe(Schema<TerrainGenerator>& type);

private:
    void Validate() const override;
    void OnStart() override;
    Vec2 Step(int index) const;
};

}  // namespace kelvarra
