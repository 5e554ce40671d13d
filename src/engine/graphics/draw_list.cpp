/*
 * Gathers a frame's triangles into one vertex list and one index list, cut into runs that share a
 * picture, clip and group. `Begin` resets this state, and the sprite, quad, mesh and screen pass
 * calls all end in `AddTriangles`. There the paint becomes an `Ink`, the last run is extended or a
 * new one started, and the vertices follow, already in screen space and coloured. Since order is
 * kept, the runs follow the order of the calls.
 */
#include "engine/graphics/draw_list.h"

namespace kelvarra {
namespace {

constexpr Color kFlash{1, 0.97f, 0.94f, 0.8f};
constexpr Color kBlink{1, 0.18f, 0.12f, 0.75f};
constexpr float kBlinksPerSecond = 3;

// The added half rounds to nearest, as the conversion truncates: 0.5 becomes 128, and 1 becomes
// 255.5, cut to 255.
glm::u8vec4 ToBytes(const glm::vec4& channels) {
    return glm::clamp(channels, 0.f, 1.f) * 255.f + 0.5f;
}

Color HazeOf(const Paint& paint, float time) {
    switch (paint.material) {
        case Material::Flash: return kFlash;
        // The absolute value makes each half wave a blink: alpha is 0 at time 0, 0.75 after a
        // sixth of a second, and 0 again after a third.
        case Material::Blink: return kBlink.WithAlpha(kBlink.a * std::abs(std::sin(time * kBlinksPerSecond * kPi)));
        default: return paint.haze;
    }
}

}  // namespace

void Mesh::Clear() {
    vertices.clear();
    indices.clear();
}

// Expects vertices stored row by row from `first`, and adds indices only. With 3 columns and
// `first` 0, the first cell gives 0, 1, 4, 0, 4, 3. Fewer than two rows or columns give nothing.
void Mesh::JoinGrid(int columns, int rows, VertexIndex first) {
    for (int row = 0; row + 1 < rows; ++row) {
        for (int column = 0; column + 1 < columns; ++column) {
            const VertexIndex near = first + row * columns + column;
            const VertexIndex far = near + columns;
            indices.insert(indices.end(), {near, near + 1, far + 1, near, far + 1, far});
        }
    }
}

struct DrawList::Ink {
    glm::vec4 tint;
    glm::vec3 added;
    float grey;

    bool HasEffects() const { return grey > 0 || added != glm::vec3(0); }

    // Leaves position and uv to the caller. Vertex alpha scales the added light but not the grey,
    // which is a degree of effect rather than a colour.
    ScreenVertex Apply(const Color& color) const {
        return {.color = ToBytes(tint * glm::vec4(color.r, color.g, color.b, 1) * color.a),
                .effect = ToBytes({added * color.a, grey})};
    }
};

DrawList::Ink DrawList::MixInk(const Paint& paint) const {
    const Color haze = HazeOf(paint, time_);
    const Color& color = paint.color;
    // With premultiplied alpha, light is colour that covers nothing.
    const float cover = paint.material == Material::Additive ? 0 : 1;
    // Haze takes over its share of the colour: at haze alpha 0.8 and paint alpha 0.5, the tint
    // keeps 0.1 of the paint's colour and 0.4 of the haze's is added.
    return {.tint = glm::vec4(glm::vec3(color.r, color.g, color.b) * (1 - haze.a), cover) * color.a,
            .added = glm::vec3(haze.r, haze.g, haze.b) * haze.a * color.a,
            .grey = paint.material == Material::Greyscale ? 1.f : 0.f};
}

const Picture& DrawList::ScreenPicture() {
    static const Picture screen;
    return screen;
}

void DrawList::Begin(Vec2 screenSize, Color background, float time) {
    screenSize_ = screenSize;
    background_ = background;
    time_ = time;
    view_ = {};
    // The whole screen stays at the bottom of the stack, so that `back()` has a clip to give.
    clips_.assign({Bounds{Vec2(0), screenSize}});
    vertices_.clear();
    indices_.clear();
    runs_.clear();
    groups_ = group_ = 0;
}

void DrawList::PushClip(const Bounds& area) {
    // Held in screen space, so a later change of view does not move it, and a nested clip can only
    // narrow the one around it.
    clips_.push_back(clips_.back().Intersection(view_.Enclose(area)));
}

void DrawList::AddSprite(const Sprite& sprite, const Affine& transform, const Paint& paint) {
    AddQuad(sprite, sprite.LocalBounds(), transform, paint);
}

void DrawList::AddQuad(const Sprite& sprite, const Bounds& area, const Affine& transform, const Paint& paint,
                       const Bounds& uv) {
    AddQuad(sprite.SourcePicture(), area, transform, paint, uv);
}

void DrawList::AddQuad(const Picture* picture, const Bounds& area, const Affine& transform, const Paint& paint,
                       const Bounds& uv) {
    static constexpr VertexIndex kTriangles[] = {0, 1, 2, 0, 2, 3};
    const Affine toScreen = view_ * transform;
    if (!toScreen.Enclose(area).Overlaps(clips_.back())) return;
    const Vertex corners[] = {{area.min, uv.min},
                              {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}},
                              {area.max, uv.max},
                              {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}}};
    AddTriangles(picture, corners, kTriangles, toScreen, paint);
}

void DrawList::AddMesh(const Sprite& sprite, std::span<const Vertex> vertices, std::span<const VertexIndex> indices,
                       const Affine& transform, const Paint& paint) {
    AddTriangles(sprite.SourcePicture(), vertices, indices, view_ * transform, paint);
}

void DrawList::AddMesh(const Sprite& sprite, const Mesh& mesh, const Affine& transform, const Paint& paint) {
    AddMesh(sprite, mesh.vertices, mesh.indices, transform, paint);
}

void DrawList::AddScreenPass(const Mesh& mesh, const Paint& paint) {
    // The default transform replaces the view, so positions are taken as screen positions; the
    // current clip still applies.
    AddTriangles(&ScreenPicture(), mesh.vertices, mesh.indices, {}, paint);
}

void DrawList::AddTriangles(const Picture* picture, std::span<const Vertex> vertices,
                            std::span<const VertexIndex> indices, const Affine& toScreen, const Paint& paint) {
    // Returning before `ExtendRun` keeps empty runs out. Past this point there must be at least
    // one vertex, since the first one's colour is read.
    if (paint.color.a <= 0 || indices.empty() || clips_.back().IsEmpty()) return;
    const Ink ink = MixInk(paint);
    // Must come before the vertices are appended, as it takes the current vertex count as the base
    // for the new indices.
    ExtendRun(picture, ink, vertices.size(), indices);

    Color color = vertices.front().color;
    ScreenVertex next = ink.Apply(color);
    for (const Vertex& vertex : vertices) {
        // Neighbours of equal colour reuse the converted bytes.
        if (vertex.color != color) next = ink.Apply(color = vertex.color);
        next.position = toScreen.Point(vertex.position);
        next.uv = vertex.uv;
        vertices_.push_back(next);
    }
}

void DrawList::ExtendRun(const Picture* picture, const Ink& ink, size_t vertexCount,
                         std::span<const VertexIndex> indices) {
    // Only the last run is compared, so pictures A, B, A make three runs and overlaps keep their
    // order. Material is not compared: additive paint differs only in its vertex colours.
    if (runs_.empty() || runs_.back().picture != picture || runs_.back().clip != clips_.back() ||
        runs_.back().group != group_) {
        runs_.push_back({.picture = picture,
                         .clip = clips_.back(),
                         .group = group_,
                         .firstVertex = vertices_.size(),
                         .firstIndex = indices_.size()});
    }
    Run& run = runs_.back();
    run.hasEffects |= ink.HasEffects();
    run.vertexCount += vertexCount;
    run.indexCount += indices.size();

    const auto base = static_cast<VertexIndex>(vertices_.size());
    const auto added = indices_.insert(indices_.end(), indices.begin(), indices.end());
    // Indices count from the start of the whole list, not of the run: after 4 vertices, a quad's
    // 0, 1, 2, 0, 2, 3 becomes 4, 5, 6, 4, 6, 7.
    std::for_each(added, indices_.end(), [base](VertexIndex& index) { index += base; });
}

}  // namespace kelvarra
