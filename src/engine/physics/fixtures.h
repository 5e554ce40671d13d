#pragma once

#include <vector>

#include "engine/physics/collider.h"

struct b2FixtureDef;

namespace kelvarra {

/// Gives `body` fixtures like `model` for the shapes as `toBody` places them. Box2D aborts on degenerate geometry, so
/// whatever has shrunk to next to nothing is left out.
std::vector<b2Fixture*> CreateFixtures(b2Body& body, const b2FixtureDef& model, const Shapes& shapes,
                                       const Affine& toBody);

}  // namespace kelvarra
