#pragma once

#include "engine/graphics/sprite.h"
#include "engine/ui/widget.h"

namespace kelvarra {

struct Mesh;

/// Where a partly filled image starts. `Radial` runs clockwise from the top.
enum class FillFrom { Left, Right, Bottom, Top, Radial };

/// Shows a sprite in its object's rectangle: nine-sliced if the drawing has borders, else as large as fits with its
/// shape kept. With no sprite it is a plain colour.
class Image : public Graphic {
public:
    Sprite sprite;
    Color color;
    /// The colour at the bottom, making `color` the one at the top.
    std::optional<Color> gradient;
    Material material = Material::Normal;
    /// How much of it shows. A nine-sliced bar gets shorter and keeps its ends; anything else is cut.
    float fill = 1;
    FillFrom fillFrom = FillFrom::Left;
    /// Covers the rectangle, whatever that does to the sprite's shape.
    bool stretch = false;
    /// Scales the borders of a nine-slice. Those of a capsule follow its height by themselves.
    float borderScale = 1;

    static void Describe(Schema<Image>& type);

private:
    std::optional<Vec2> ContentSize(Vec2 known) const override;
    void Draw(DrawList& list, const Affine& transform, const Look& look) const override;

    bool IsSliced() const { return sprite.Slice() != SliceBorders(); }
    Bounds PictureArea() const;
    /// The part that `fill` leaves, in fractions of the whole.
    Bounds FilledPart() const;
    float BorderScale() const;
    Color ColorAt(float height) const { return Mix(gradient.value_or(color), color, height); }

    void BuildPlain(Mesh& mesh) const;
    void BuildSliced(Mesh& mesh) const;
    void BuildRadial(Mesh& mesh) const;
};

}  // namespace kelvarra
