/*
 * Prepares a drawing for bending: gathers its chains of bones, lays a grid mesh over each piece
 * and works out which chain frames move each vertex. Pose relies on the numbering of bones and
 * frames made here, and on frame 0 of a chain being at rest.
 */
#include "engine/graphics/rig.h"

#include <unordered_map>

namespace kelvarra {
namespace {

constexpr float kCellsPerBone = 2;
constexpr float kMostCells = 14;

/// Cells are short along the bones and long across them, where nothing bends.
Vec2 CellsPerUnit(const Rig::Chain* chain) {
    Vec2 cells(0);
    for (int bone = 0; chain && bone < chain->BoneCount(); ++bone) {
        const Vec2 along = chain->joints[bone + 1] - chain->joints[bone];
        // A level bone 10 units long asks for 10 / 100 * 2 = 0.2 cells a unit across and none
        // upwards; on each axis the most demanding bone wins.
        cells = glm::max(cells, glm::abs(along) / LengthSquared(along) * kCellsPerBone);
    }
    return cells;
}

Mesh GridOver(const Bounds& area, Vec2 cellsPerUnit) {
    const float fewest = cellsPerUnit == Vec2(0) ? 1 : 2;
    const glm::ivec2 cells = glm::clamp(glm::round(area.Size() * cellsPerUnit), fewest, kMostCells);
    Mesh mesh;
    for (int row = 0; row <= cells.y; ++row) {
        for (int column = 0; column <= cells.x; ++column) {
            const Vec2 uv = Vec2(column, row) / Vec2(cells);
            mesh.vertices.push_back({area.min + area.Size() * uv, uv});
        }
    }
    mesh.JoinGrid(cells.x + 1, cells.y + 1);
    return mesh;
}

/// Empty when the chain leaves the whole mesh at rest.
std::vector<Rig::Binding> BindAll(const Mesh& mesh, const Rig::Chain* chain) {
    std::vector<Rig::Binding> bindings;
    if (!chain) return bindings;
    for (const Vertex& vertex : mesh.vertices) bindings.push_back(chain->Bind(vertex.position));
    if (std::ranges::all_of(bindings, [](auto binding) { return binding.frame + binding.blend == 0; })) return {};
    return bindings;
}

}  // namespace

// Neighbouring joints must differ, as each share is divided by the bone's squared length. With
// joints at x = 0, 10 and 20, a point at 13 has place 1.3, then 1.8: frame 1, blend 0.8.
Rig::Binding Rig::Chain::Bind(Vec2 point) const {
    float place = 0;
    float nearest = std::numeric_limits<float>::max();
    for (int bone = 0; bone < BoneCount(); ++bone) {
        const Vec2 along = joints[bone + 1] - joints[bone];
        const float share = glm::dot(point - joints[bone], along) / LengthSquared(along);
        const float distance = glm::distance(point, joints[bone] + along * std::clamp(share, 0.f, 1.f));
        if (distance >= nearest) continue;
        nearest = distance;
        // Only the first bone reaches back past its start, so that its turn fades to nothing half
        // a bone before the joint.
        place = bone + std::clamp(share, bone == 0 ? -1.f : 0.f, 1.f);
    }
    // Each joint's turn is spread from the middle of the bone before it to the middle of its own.
    place = std::clamp(place + 0.5f, 0.f, static_cast<float>(BoneCount()));
    // The far end gets the last bone with blend 1, so Pose::Blend can always read `frame + 1`.
    const int frame = std::min(static_cast<int>(place), BoneCount() - 1);
    return {frame, place - frame};
}

const Rig& Rig::Of(const Drawing& drawing) {
    static std::unordered_map<const Drawing*, Rig> made;
    // Entries of the map keep their address as others are added, so a Pose can hold on to its rig.
    return made.try_emplace(&drawing, drawing).first->second;
}

Rig::Rig(const Drawing& drawing) : drawing_(drawing) {
    const int partCount = static_cast<int>(drawing.parts.size());
    // All chains come before the pieces, which point into `chains_`: it must not grow afterwards.
    AddChain(Drawing::kNoPart, drawing.whole.joints);
    for (int part = 0; part < partCount; ++part) AddChain(part, drawing.parts[part].joints);

    if (partCount == 0) AddPiece(0, drawing.whole);
    for (int part = 0; part < partCount; ++part) AddPiece(part, drawing.parts[part]);
    for (int piece = 0; piece < std::ssize(pieces_); ++piece) OrderAfterParent(piece);
}

void Rig::AddChain(int part, std::span<const Vec2> joints) {
    if (joints.empty()) return;
    // A chain has one more frame than bones: after a spine of 3 bones, the next chain starts at
    // bone 3 and frame 4.
    chains_.push_back({part, joints, boneCount_, boneCount_ + static_cast<int>(chains_.size())});
    boneCount_ += chains_.back().BoneCount();
}

void Rig::AddPiece(int index, const Drawing::Part& part) {
    const auto own = std::ranges::find(chains_, index, &Chain::part);
    Piece piece{.sprite = Sprite(drawing_, part), .chain = own == chains_.end() ? nullptr : &*own};
    // The four corners decide whether the spine bends the piece; if not, it does not refine the
    // mesh either.
    const bool isOnSpine = !BindAll(GridOver(part.bounds, Vec2(0)), Spine()).empty();
    const Chain* spine = isOnSpine ? Spine() : nullptr;
    piece.mesh = GridOver(part.bounds, glm::max(CellsPerUnit(piece.chain), CellsPerUnit(spine)));
    piece.toOwnChain = BindAll(piece.mesh, piece.chain);
    piece.toSpine = BindAll(piece.mesh, spine);
    pieces_.push_back(std::move(piece));
}

// Parents must not form a ring, as an index is listed only once its parent is.
void Rig::OrderAfterParent(int index) {
    if (index == Drawing::kNoPart || std::ranges::count(parentsFirst_, index)) return;
    OrderAfterParent(pieces_[index].Part().parent);
    parentsFirst_.push_back(index);
}

}  // namespace kelvarra
