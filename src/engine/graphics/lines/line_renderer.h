#pragma once

#include "engine/graphics/lines/ribbon.h"

namespace kelvarra {

/// A line through points that code or data gives: a rope, a chain, a beam.
class LineRenderer : public Ribbon {
public:
    /// The points are in the object's space rather than the world's.
    bool local = false;

    const std::vector<Vec2>& Points() const { return points_; }
    void SetPoints(std::vector<Vec2> points);

    static void Describe(Schema<LineRenderer>& type);

private:
    std::vector<Vec2> WorldPoints() const override;

    std::vector<Vec2> points_;
};

}  // namespace kelvarra
