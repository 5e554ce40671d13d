#pragma once

#include <span>
#include <vector>

#include "engine/graphics/device/texture_store.h"
#include "engine/graphics/draw_list.h"

namespace kelvarra {

/// From the cheapest to the dearest; each can also do the work of those before it.
enum class Shading { Flat, Textured, Effects };

/// One draw call.
struct Batch {
    struct Member {
        const DrawList::Run* run;
        Bounds covered;
    };

    /// Null for the full-screen pass, which reads the screen.
    const GlTexture* texture = nullptr;
    Shading shading = Shading::Flat;
    Bounds clip;
    /// For a tile: whether it repeats upwards too. A strip that does not must not bleed from top to bottom.
    std::optional<bool> repeatsUpwards;
    /// Roughly how many pixels it fills.
    float area = 0;
    std::vector<Member> members;
    size_t firstIndex = 0;
    size_t indexCount = 0;
};

/// Turns a draw list's runs into draw calls, and its vertices into the device's coordinates. A run may join an
/// earlier call if it touches nothing that is drawn in between but its own group, so a shoal spread over two pages
/// stays cheap, and so does a line whose letters are.
class Batcher {
public:
    void Build(const DrawList& list, TextureStore& store, bool exact);

    std::span<const Batch> Batches() const { return batches_; }
    std::span<const DrawList::ScreenVertex> Vertices() const { return vertices_; }
    std::span<const VertexIndex> Indices() const { return indices_; }

private:
    void AddRun(const DrawList& list, const DrawList::Run& run, const TextureStore::Slot& slot);
    /// Where a run's vertices lie on the screen, before they are turned into the device's coordinates.
    Bounds Covered(const DrawList::Run& run) const;
    /// The page whose white a plain run should take: that of the nearest call it could join.
    const GlTexture* PageToJoin(const DrawList::Run& run, TextureStore& store) const;
    /// The batch that may take in a run of this kind, which is added if there is none.
    Batch& BatchFor(const Batch& kind, std::uint32_t group, const Bounds& covered, float largeArea);
    void GatherIndices(const DrawList& list);

    std::vector<TextureStore::Need> needs_;
    std::vector<DrawList::ScreenVertex> vertices_;
    std::vector<VertexIndex> indices_;
    std::vector<Batch> batches_;
};

}  // namespace kelvarra
