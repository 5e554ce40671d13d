#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/renderer.h"
#include "engine/graphics/terrain/terrain_shape.h"

namespace kelvarra {

/// Rock whose surface is a smooth curve through a few points. It gives its outlines to the `OutlineCollider` on its
/// object, if there is one.
class Terrain : public Renderer {
public:
    /// A `Rock` is a closed curve. `Ground` and `Ceiling` are open lines, closed `thickness` below or above.
    enum class Form { Rock, Ground, Ceiling };

    Ref<TerrainStyle> style;
    Form form = Form::Rock;
    /// In either direction, like the holes. Changes to the shape take effect with `Rebuild`.
    std::vector<CurvePoint> points;
    std::vector<std::vector<CurvePoint>> holes;
    float thickness = 80;
    /// Multiplies the density of the style's growth.
    float growth = 1;
    /// Another number scatters the growth anew.
    int seed = 0;

    Terrain();
    ~Terrain() override;

    /// Remakes the mesh and the collider. A repeated point is skipped, and a curve with no area is left out.
    void Rebuild();
    const std::vector<Outline>& Outlines() const { return outlines_; }

    /// The vertex colouring, from the bottom to the top; it multiplies the style's colours.
    const Gradient& Tint() const { return tint_; }
    void SetTint(Gradient tint);

    Bounds LocalBounds() const override { return reach_; }
    void Draw(DrawList& list) const override;

    static void Describe(Schema<Terrain>& type);

private:
    struct Meshes;

    void Validate() const override;
    void OnWake() override;

    std::vector<CurvePoint> ClosedPoints() const;
    std::vector<Outline> Trace() const;

    Gradient tint_;
    std::vector<Outline> outlines_;
    Bounds bounds_;
    Bounds reach_;
    /// Made when first drawn.
    mutable std::unique_ptr<Meshes> meshes_;
};

}  // namespace kelvarra
