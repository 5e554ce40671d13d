/*
 * Turns a line of points into a triangle strip with feathered edges. Draw asks the subclass for
 * its world points, has JointsThrough clean and subdivide them and work out the sideways direction
 * at each, then lays four vertices across every joint and joins the rows into a grid.
 */
#include "engine/graphics/lines/ribbon.h"

#include "engine/data/schema.h"
#include "engine/graphics/draw_list.h"

namespace kelvarra {
namespace {

constexpr float kLongestMitre = 2;
/// Long stretches are divided, so that width and colour can change along them.
constexpr int kLeastSteps = 12;

struct Joint {
    Vec2 position;
    /// To the left side of a band two units wide.
    Vec2 side;
    float distance;
};

// Returns no joints when fewer than two distinct points remain. The 12 steps are shared among the
// stretches: two points give one stretch of 12 steps, five points give four of 3, and beyond 13
// stretches each gets a single step.
std::vector<Joint> JointsThrough(std::vector<Vec2> points) {
    const auto coincide = [](Vec2 one, Vec2 other) { return Normalized(one - other) == Vec2(0); };
    points.erase(std::unique(points.begin(), points.end(), coincide), points.end());
    if (points.size() < 2) return {};
    const int steps = std::max<int>(1, kLeastSteps / (points.size() - 1));
    const auto heading = [&](size_t to) { return Normalized(points[to] - points[to - 1]); };
    std::vector<Joint> joints{{points.front(), Perpendicular(heading(1)), 0}};
    for (size_t i = 1; i < points.size(); ++i) {
        const Joint from = joints.back();
        const Vec2 across = Perpendicular(heading(i));
        const Vec2 mitre = i + 1 < points.size() ? Perpendicular(Normalized(heading(i) + heading(i + 1))) : across;
        // Lengthens the side at a bend so that the band keeps its width on both stretches. A
        // right-angled turn gives 1 / 0.707, about 1.41; turns sharper than 120 degrees are held
        // at 2, or the corner would shoot far out.
        const Vec2 side = mitre / std::max(glm::dot(mitre, across), 1 / kLongestMitre);
        for (int step = 1; step <= steps; ++step) {
            const float share = static_cast<float>(step) / steps;
            joints.push_back({glm::mix(from.position, points[i], share), glm::mix(from.side, side, share),
                              from.distance + share * glm::distance(from.position, points[i])});
        }
    }
    return joints;
}

}  // namespace

KV_REGISTER(Ribbon, Renderer);

void Ribbon::Describe(Schema<Ribbon>& type) {
    type.Field("width", &Ribbon::width).AtLeast(0);
    type.Field("widthAlong", &Ribbon::widthAlong);
    type.Field("colorAlong", &Ribbon::colorAlong);
    type.Field("sprite", &Ribbon::sprite);
}

Bounds Ribbon::WorldBounds() const {
    Bounds bounds;
    for (const Vec2 point : WorldPoints()) bounds.Include(Bounds::Around(point, Vec2(width * kLongestMitre)));
    return bounds;
}

void Ribbon::Draw(DrawList& list) const {
    const std::vector<Joint> joints = JointsThrough(WorldPoints());
    if (joints.empty() || width <= 0) return;
    const float length = joints.back().distance;
    const bool tiles = sprite && sprite.SourcePicture()->repeats;
    const float pictureLength = tiles ? width * sprite.Size().x / sprite.Size().y : length;
    // The size of one screen pixel in world units, which keeps the soft edge a pixel wide at any
    // zoom.
    const float pixel = 1 / glm::length(list.View().y);

    static Mesh mesh;
    mesh.Clear();
    for (const Joint& joint : joints) {
        const float along = joint.distance / length, u = joint.distance / pictureLength;
        const float across = width * widthAlong.At(along);
        // The fade is centred on the true edge: with a width of 0.3 and a pixel of 0.01, full
        // colour ends at 0.145 and nothing is left at 0.155. A band thinner than a pixel has no
        // solid core and loses alpha in proportion instead.
        const float half = std::max(across - pixel, 0.f) / 2;
        Color shade = colorAlong.At(along);
        shade.a *= std::min(across / pixel, 1.f);
        mesh.vertices.push_back({joint.position - joint.side * (half + pixel), {u, 0}, shade.WithAlpha(0)});
        mesh.vertices.push_back({joint.position - joint.side * half, {u, 0}, shade});
        mesh.vertices.push_back({joint.position + joint.side * half, {u, 1}, shade});
        mesh.vertices.push_back({joint.position + joint.side * (half + pixel), {u, 1}, shade.WithAlpha(0)});
    }
    mesh.JoinGrid(4, static_cast<int>(joints.size()));
    list.AddMesh(sprite, mesh, {}, OwnPaint());
}

}  // namespace kelvarra
