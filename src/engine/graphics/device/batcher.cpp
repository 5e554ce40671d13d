/*
 * Groups a draw list's runs into batches that each take one range of indices. Build first gathers
 * which pictures the frame needs and has the store provide them, then copies the vertices and
 * places the runs in order. AddRun measures a run, rewrites its vertices for the device and puts
 * it in the batch that BatchFor picks. GatherIndices comes last, since an earlier batch may still
 * grow until the last run is placed. Members point into the draw list, so its runs must outlive
 * them.
 */
#include "engine/graphics/device/batcher.h"

namespace kelvarra {
namespace {

/// With fewer texels than this to a pixel, half of them would look soft.
constexpr float kDensityForHalfDetail = 1.7f;
/// A software rasteriser is slowed by every pixel of a dearer shader: more than this share of the screen is worth
/// a draw call of its own.
constexpr float kShareWorthACall = 0.25f;
/// Bounds the search for an earlier call to join.
constexpr size_t kMostRunsPassed = 200;

/// Judged by the run's first triangle.
Detail DetailOf(const DrawList& list, const DrawList::Run& run) {
    const auto corner = [&](int i) { return list.Vertices()[list.Indices()[run.firstIndex + i]]; };
    const auto a = corner(0), b = corner(1), c = corner(2);
    const float pixels = std::abs(Cross(b.position - a.position, c.position - a.position));
    const float texels = std::abs(Cross(b.uv - a.uv, c.uv - a.uv)) * run.picture->pixels.x * run.picture->pixels.y;
    // Both areas are doubled alike, so their ratio is texels per pixel, compared with 1.7 squared,
    // 2.89. A picture of 200 by 200 texels drawn on 100 by 100 pixels has 4 and gets Half; at its
    // own size it has 1 and gets Full.
    return texels < pixels * kDensityForHalfDetail * kDensityForHalfDetail ? Detail::Full : Detail::Half;
}

Shading ShadingOf(const DrawList::Run& run) {
    if (run.hasEffects) return Shading::Effects;
    return run.picture ? Shading::Textured : Shading::Flat;
}

bool CanJoin(const Batch& first, const Batch& second, float largeArea) {
    // Joining draws the cheaper side with the dearer shader, so that side must be small: on a
    // screen of 1000 by 800, under 200,000 pixels.
    const Batch& cheaper = first.shading < second.shading ? first : second;
    return first.texture == second.texture && first.clip == second.clip &&
           first.repeatsUpwards == second.repeatsUpwards &&
           (first.shading == second.shading || cheaper.area < largeArea);
}

}  // namespace

void Batcher::Build(const DrawList& list, TextureStore& store, bool exact) {
    const Picture* screen = &DrawList::ScreenPicture();
    needs_.clear();
    for (const DrawList::Run& run : list.Runs()) {
        if (run.picture && run.picture != screen) needs_.push_back({run.picture, DetailOf(list, run)});
    }
    store.Provide(needs_, exact);

    batches_.clear();
    vertices_.assign(list.Vertices().begin(), list.Vertices().end());
    for (const DrawList::Run& run : list.Runs()) {
        if (run.picture == screen) {
            AddRun(list, run, {.extent = Vec2(1)});
        } else if (run.picture) {
            // A run for whose picture the store finds no slot is left out.
            if (const TextureStore::Slot* slot = store.Find(*run.picture)) AddRun(list, run, *slot);
        } else {
            AddRun(list, run, store.White(PageToJoin(run, store)));
        }
    }
    GatherIndices(list);
}

void Batcher::AddRun(const DrawList& list, const DrawList::Run& run, const TextureStore::Slot& slot) {
    const auto vertices = std::span(vertices_).subspan(run.firstVertex, run.vertexCount);
    Batch batch{slot.texture, ShadingOf(run), run.clip};
    if (run.picture && run.picture->repeats) {
        // Looks at the picture's own coordinates, so it must come before they are mapped into the
        // slot.
        batch.repeatsUpwards = std::ranges::any_of(vertices, [](auto& v) { return v.uv.y < 0 || v.uv.y > 1; });
    }

    const Bounds covered = Covered(run);
    const Vec2 scale = 2.f / list.ScreenSize();
    for (DrawList::ScreenVertex& vertex : vertices) {
        // Screen points from 0 to the full size become -1 to 1, so Covered had to be read before
        // this.
        vertex.position = vertex.position * scale - 1.f;
        vertex.uv = slot.origin + vertex.uv * slot.extent;
    }
    const Vec2 size = covered.Intersection(run.clip).Size();
    batch.area = size.x * size.y;

    const float largeArea = list.ScreenSize().x * list.ScreenSize().y * kShareWorthACall;
    Batch& joined = BatchFor(batch, run.group, covered, largeArea);
    joined.shading = std::max(joined.shading, batch.shading);
    joined.area += batch.area;
    joined.members.push_back({&run, covered});
}

Bounds Batcher::Covered(const DrawList::Run& run) const {
    Bounds covered;
    for (const DrawList::ScreenVertex& vertex : std::span(vertices_).subspan(run.firstVertex, run.vertexCount)) {
        covered.Include(vertex.position);
    }
    return covered;
}

const GlTexture* Batcher::PageToJoin(const DrawList::Run& run, TextureStore& store) const {
    // Every page has its white, so a plain shape can join whichever call it may reach.
    const Bounds covered = Covered(run);
    size_t passed = 0;
    for (auto batch = batches_.rbegin(); batch != batches_.rend(); ++batch) {
        if (!batch->texture || passed > kMostRunsPassed) break;
        if (batch->clip == run.clip && store.White(batch->texture).texture == batch->texture) return batch->texture;
        passed += batch->members.size();
        if (std::ranges::any_of(batch->members, [&](const auto& member) { return member.covered.Overlaps(covered); })) {
            break;
        }
    }
    return batches_.empty() ? nullptr : batches_.back().texture;
}

Batch& Batcher::BatchFor(const Batch& kind, std::uint32_t group, const Bounds& covered, float largeArea) {
    const auto touches = [&](const Batch::Member& member) {
        // Members of the run's own group may be overlapped; group 0 stands for none.
        return (group == 0 || member.run->group != group) && member.covered.Overlaps(covered);
    };
    size_t passed = 0;
    for (auto batch = batches_.rbegin(); batch != batches_.rend(); ++batch) {
        // Checked before the overlap test: a run may cover members of the batch it joins, since
        // its indices come after theirs. Passing a batch means being drawn before it, which an
        // overlap with one of its members forbids.
        if (CanJoin(*batch, kind, largeArea)) return *batch;
        passed += batch->members.size();
        // A batch without a texture is a barrier, as it reads the screen drawn so far.
        if (passed > kMostRunsPassed || !batch->texture || std::ranges::any_of(batch->members, touches)) break;
    }
    return batches_.emplace_back(kind);
}

void Batcher::GatherIndices(const DrawList& list) {
    indices_.clear();
    for (Batch& batch : batches_) {
        batch.firstIndex = indices_.size();
        for (const Batch::Member& member : batch.members) {
            // Copied unchanged, because the vertices keep the places they have in the list.
            const auto indices = list.Indices().subspan(member.run->firstIndex, member.run->indexCount);
            indices_.insert(indices_.end(), indices.begin(), indices.end());
        }
        batch.indexCount = indices_.size() - batch.firstIndex;
    }
}

}  // namespace kelvarra
