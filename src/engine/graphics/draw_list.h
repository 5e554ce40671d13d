#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <glm/gtc/type_precision.hpp>

#include "engine/graphics/material.h"
#include "engine/graphics/sprite.h"
#include "engine/math/geometry.h"

namespace kelvarra {

/// A corner of a mesh. `uv` runs from (0, 0) at the picture's bottom left to (1, 1) at its top right; only a
/// `data-tile` drawing repeats beyond that.
struct Vertex {
    Vec2 position{0};
    Vec2 uv{0};
    Color color;
};

using VertexIndex = std::uint32_t;

/// Triangles, three indices each, wound either way.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<VertexIndex> indices;

    void Clear();
    /// Appends the triangles that join `columns` by `rows` vertices, which lie row by row from `first` on.
    void JoinGrid(int columns, int rows, VertexIndex first = 0);
};

/// One frame's triangles in the order in which they are painted; plain data, made without GL.
/// A shape passes through its own transform and then through the view, which gives pixels from the bottom left of
/// the screen. Wherever a sprite is taken, an empty one stands for plain white.
class DrawList {
public:
    static constexpr Bounds kWholePicture{{0, 0}, {1, 1}};

    /// A vertex as the device takes it. The result is `picture * color + picture.a * effect.rgb`, premultiplied,
    /// with the picture greyed by `effect.a`.
    struct ScreenVertex {
        Vec2 position;
        Vec2 uv;
        glm::u8vec4 color;
        glm::u8vec4 effect;
    };

    /// Consecutive triangles with the same picture, clip and group.
    struct Run {
        const Picture* picture = nullptr;
        Bounds clip;
        /// Runs of one group other than 0 may be painted in any order among themselves.
        std::uint32_t group = 0;
        bool hasEffects = false;
        size_t firstVertex = 0;
        size_t vertexCount = 0;
        size_t firstIndex = 0;
        size_t indexCount = 0;
    };

    /// Empties the list for a new frame. `time` is in seconds and drives what moves by itself.
    void Begin(Vec2 screenSize, Color background, float time = 0);

    Vec2 ScreenSize() const { return screenSize_; }
    Color Background() const { return background_; }
    float Time() const { return time_; }

    void SetView(const Affine& toScreen) { view_ = toScreen; }
    const Affine& View() const { return view_; }
    /// What the screen and the current clip leave in sight, in the view's units.
    Bounds VisibleArea() const { return view_.Inverse().Enclose(clips_.back()); }

    /// Until the matching pop, only what lies in `area` (the view's units) and in the outer clips is drawn.
    void PushClip(const Bounds& area);
    void PopClip() { clips_.pop_back(); }

    /// The sprite at its own size in world units, with its pivot on the transform's origin.
    void AddSprite(const Sprite& sprite, const Affine& transform, const Paint& paint = {});
    /// The `uv` part of the sprite, stretched over `area`.
    void AddQuad(const Sprite& sprite, const Bounds& area, const Affine& transform = {}, const Paint& paint = {},
                 const Bounds& uv = kWholePicture);
    void AddQuad(const Picture* picture, const Bounds& area, const Affine& transform, const Paint& paint,
                 const Bounds& uv = kWholePicture);
    void AddMesh(const Sprite& sprite, std::span<const Vertex> vertices, std::span<const VertexIndex> indices,
                 const Affine& transform = {}, const Paint& paint = {});
    void AddMesh(const Sprite& sprite, const Mesh& mesh, const Affine& transform = {}, const Paint& paint = {});

    /// Opens a group for what is added until `EndGroup`: the caller promises that it is one paint laid over itself
    /// (the letters of a line, say), which comes out the same in whatever order its parts are painted.
    void BeginGroup() { group_ = ++groups_; }
    void EndGroup() { group_ = 0; }

    /// The full-screen pass: redraws all that has been added so far on `mesh`, whose positions are pixels and whose
    /// `uv` span the screen. At most once a frame.
    void AddScreenPass(const Mesh& mesh, const Paint& paint);

    std::span<const ScreenVertex> Vertices() const { return vertices_; }
    std::span<const VertexIndex> Indices() const { return indices_; }
    std::span<const Run> Runs() const { return runs_; }
    /// Stands for the screen itself in the run of the full-screen pass.
    static const Picture& ScreenPicture();

private:
    /// A paint, reduced to factors for a vertex's colour.
    struct Ink;

    Ink MixInk(const Paint& paint) const;
    void AddTriangles(const Picture* picture, std::span<const Vertex> vertices, std::span<const VertexIndex> indices,
                      const Affine& toScreen, const Paint& paint);
    /// Accounts for the vertices that the caller appends next.
    void ExtendRun(const Picture* picture, const Ink& ink, size_t vertexCount, std::span<const VertexIndex> indices);

    Vec2 screenSize_{0};
    Color background_;
    float time_ = 0;
    Affine view_;
    std::vector<Bounds> clips_{Bounds{}};
    std::vector<ScreenVertex> vertices_;
    std::vector<VertexIndex> indices_;
    std::vector<Run> runs_;
    std::uint32_t groups_ = 0;
    std::uint32_t group_ = 0;
};

}  // namespace kelvarra
