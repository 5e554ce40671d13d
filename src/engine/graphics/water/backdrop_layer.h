#pragma once

#include "engine/graphics/renderer.h"

namespace kelvarra {

class Water;

/// A renderer without end, always in sight, that takes its light from the `Water` on or above its object.
class BackdropLayer : public Renderer {
public:
    Bounds LocalBounds() const override { return Bounds::Around(Vec2(0), Vec2(kEverywhere)); }
    Bounds WorldBounds() const override { return LocalBounds(); }

protected:
    BackdropLayer() { sortingLayer = SortingLayer::Background; }

    const Water& OwnWater() const;

private:
    static constexpr float kEverywhere = 1e6f;

    void Validate() const override;
};

}  // namespace kelvarra
