#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace kelvarra {

/// From the back to the front.
enum class SortingLayer { Water, Background, Scenery, Terrain, Default, Effect, Foreground, Overlay };

/// A component with a place in the order of drawing: by layer, then from far to near, then by `order`, and then the
/// older first.
class Sortable : public Component {
public:
    SortingLayer sortingLayer = SortingLayer::Default;
    int order = 0;

    /// Rises from one component to the next that is made.
    uint64_t Serial() const { return serial_; }

    static void Describe(Schema<Sortable>& type);

protected:
    Sortable() = default;

private:
    static inline uint64_t made_ = 0;

    uint64_t serial_ = made_++;
};

/// Has the renderers on and below its object drawn together, as one thing in its place, so that two creatures that
/// overlap do not interleave. Renderers on another sorting layer are left out of it.
class SortingGroup : public Sortable {};

}  // namespace kelvarra
