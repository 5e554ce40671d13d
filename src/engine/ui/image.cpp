/*
 * Builds a small mesh for the picture and hands it to the draw list. `Draw` chooses between a fan
 * for a partial radial fill, a four by four grid for a sprite with borders, and a single quad. The
 * fan and the quad lie in `PictureArea`, while the grid uses the object's full box. Colour and
 * gradient are written into the vertices through `ColorAt`.
 */
#include "engine/ui/image.h"

#include "engine/data/schema.h"
#include "engine/graphics/draw_list.h"

namespace kelvarra {

KV_REGISTER(Image, Graphic);

namespace {

/// A drawing with no more than this between its top and bottom borders has fully round ends.
constexpr float kCapsuleWaist = 2.5f;

Vec2 PointIn(const Bounds& area, Vec2 fraction) {
    return area.min + area.Size() * fraction;
}

}  // namespace

void Image::Describe(Schema<Image>& type) {
    type.Field("sprite", &Image::sprite);
    type.Field("color", &Image::color);
    type.Field("gradient", &Image::gradient);
    type.Field("material", &Image::material);
    type.Field("fill", &Image::fill).Between(0, 1);
    type.Field("fillFrom", &Image::fillFrom);
    type.Field("stretch", &Image::stretch);
    type.Field("borderScale", &Image::borderScale).Above(0);
    type.Operation("SetSprite", [](Image& image, Sprite value) { image.sprite = value; });
    type.Operation("SetColor", [](Image& image, Color value) { image.color = value; });
}

std::optional<Vec2> Image::ContentSize(Vec2 known) const {
    const Vec2 own = sprite.CanvasSize();
    if (!sprite || IsSliced() || known == Vec2(0)) return own;
    // An axis of `known` that is zero has no say: for a 100 by 50 sprite, a known width of 200
    // gives ratios 2 and 0, so the result is 200 by 100. With both known, the larger ratio covers
    // both.
    return own * std::max(known.x / own.x, known.y / own.y);
}

void Image::Draw(DrawList& list, const Affine& transform, const Look& look) const {
    // Written as a negation so that a NaN fill draws nothing as well. A transparent `color` is not
    // enough to skip a gradient, whose bottom may still be visible.
    if (!(fill > 0) || (color.a <= 0 && !gradient)) return;
    // Kept between calls for its storage.
    static Mesh mesh;
    mesh.Clear();
    // A full radial image takes one of the other paths, so a sprite with borders gets its nine
    // slices back at 1. `FilledPart` leaves the picture whole for `Radial`.
    if (fillFrom == FillFrom::Radial && fill < 1) {
        BuildRadial(mesh);
    } else if (IsSliced()) {
        BuildSliced(mesh);
    } else {
        BuildPlain(mesh);
    }
    // White, because the vertices already carry the image's colour and it would otherwise count
    // twice.
    list.AddMesh(sprite, mesh, transform, look.Painted(Color::White(), material));
}

Bounds Image::PictureArea() const {
    if (!sprite || stretch) return Box();
    const Vec2 scale = Box().Size() / sprite.CanvasSize();
    return Bounds::Around(Box().Center(), sprite.CanvasSize() * std::min(scale.x, scale.y));
}

Bounds Image::FilledPart() const {
    // A fill above 1 counts as full. At 0.25 from the right, the part runs from 0.75 to 1 across.
    const float amount = std::min(fill, 1.f);
    Bounds part = DrawList::kWholePicture;
    if (fillFrom == FillFrom::Left) part.max.x = amount;
    if (fillFrom == FillFrom::Right) part.min.x = 1 - amount;
    if (fillFrom == FillFrom::Bottom) part.max.y = amount;
    if (fillFrom == FillFrom::Top) part.min.y = 1 - amount;
    return part;
}

float Image::BorderScale() const {
    const SliceBorders slice = sprite.Slice();
    const Vec2 borders{slice.left + slice.right, slice.top + slice.bottom};
    const float height = sprite.CanvasSize().y;
    // A drawing 40 high with borders of 19 and 19 leaves a waist of 2, so it counts as a capsule.
    // In a box 20 high its borders scale by 0.5, and the ends stay round whatever `borderScale`
    // says.
    const float wanted = height - borders.y <= kCapsuleWaist ? Box().Size().y / height : borderScale;
    // A middle squeezed to less than half would be sampled from a coarser picture than its borders, and show seams.
    const Vec2 most = Box().Size() / ((borders + sprite.CanvasSize()) / 2.f);
    // For borders of 20 in a picture of 60, a box of 40 allows a scale of 1 at most: the borders
    // take 20, and the middle of 40 gets the other 20, exactly half.
    return std::min({wanted, most.x, most.y});
}

void Image::BuildPlain(Mesh& mesh) const {
    const Bounds area = PictureArea();
    const Bounds part = FilledPart();
    for (const float v : {part.min.y, part.max.y}) {
        for (const float u : {part.min.x, part.max.x}) {
            // The same fraction serves as position and as picture coordinate, so a partial fill
            // cuts the picture, and its gradient with it, rather than squeezing it.
            mesh.vertices.push_back({PointIn(area, {u, v}), {u, v}, ColorAt(v)});
        }
    }
    mesh.JoinGrid(2, 2);
}

void Image::BuildSliced(Mesh& mesh) const {
    const SliceBorders slice = sprite.Slice();
    const Vec2 low{slice.left, slice.bottom};
    const Vec2 high{slice.right, slice.top};
    const Bounds part = FilledPart();
    // Here the fill shortens the area while the picture coordinates below still span the whole
    // sprite, which is how the bar keeps both ends.
    const Bounds area{PointIn(Box(), part.min), PointIn(Box(), part.max)};
    // The ends of a nearly empty bar are squeezed together.
    const Vec2 scale = glm::min(area.Size() / glm::max(low + high, 1.f), BorderScale());

    // With borders of 10 and 10 at scale 1, an area 100 wide has stops at 0, 10, 90 and 100. When
    // only 10 is left, the scale drops to 0.5 and the stops are 0, 5, 5 and 10, so the middle
    // vanishes.
    const Vec2 stops[] = {area.min, area.min + low * scale, area.max - high * scale, area.max};
    const Vec2 uvs[] = {Vec2(0), low / sprite.CanvasSize(), 1.f - high / sprite.CanvasSize(), Vec2(1)};
    for (int row = 0; row < 4; ++row) {
        // The gradient spans the filled area, unlike that of a plain image. The lower limit avoids
        // dividing by the height of a flat one.
        const Color tint = ColorAt((stops[row].y - area.min.y) / std::max(area.Size().y, 1.f));
        for (int column = 0; column < 4; ++column) {
            mesh.vertices.push_back({{stops[column].x, stops[row].y}, {uvs[column].x, uvs[row].y}, tint});
        }
    }
    mesh.JoinGrid(4, 4);
}

void Image::BuildRadial(Mesh& mesh) const {
    const Bounds area = PictureArea();
    const auto add = [&](Vec2 uv) { mesh.vertices.push_back({PointIn(area, uv), uv, ColorAt(uv.y)}); };
    const auto addOnEdge = [&](float degrees) {
        const Vec2 ray = DirectionOf(90 - degrees);
        // Dividing by the longer component moves the point out to the edge of the square: 0
        // degrees gives the middle of the top, and 45 degrees the top right corner.
        add(0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y)));
    };
    const float sweep = 360 * fill;
    add(Vec2(0.5f));
    addOnEdge(0);
    // Without the corners, the straight line between two edge points would cut them off. At a fill
    // of 0.5 the edge points are at 0, 45, 135 and 180 degrees, which makes three triangles.
    for (float corner = 45; corner < sweep; corner += 90) addOnEdge(corner);
    addOnEdge(sweep);
    // Vertex 0 is the centre and vertex 1 the first edge point, so the first triangle ends at
    // vertex 2.
    for (VertexIndex i = 2; i < mesh.vertices.size(); ++i) mesh.indices.insert(mesh.indices.end(), {0, i - 1, i});
}

}  // namespace kelvarra
