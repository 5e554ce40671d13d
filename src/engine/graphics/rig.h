#pragma once

#include <span>
#include <vector>

#include "engine/graphics/draw_list.h"

namespace kelvarra {

/// A drawing cut into meshes and bound to its bones. One rig serves every copy of the drawing; a Pose is the copy's
/// own.
class Rig {
public:
    /// How a point follows a chain: a blend of the chain's frames `frame` and `frame + 1`. Frame 0 is the chain's
    /// fixed end and frame n follows its nth bone.
    struct Binding {
        int frame = 0;
        float blend = 0;
    };

    struct Chain {
        /// The part that it bends, or `Drawing::kNoPart` for the whole drawing.
        int part = Drawing::kNoPart;
        std::span<const Vec2> joints;
        /// Where its bones and its frames begin among those of all the chains.
        int firstBone = 0;
        int firstFrame = 0;

        int BoneCount() const { return static_cast<int>(joints.size()) - 1; }
        Binding Bind(Vec2 point) const;
    };

    struct Piece {
        Sprite sprite;
        Mesh mesh;
        /// Its own chain, if it has one, and a binding to it for each vertex.
        const Chain* chain = nullptr;
        std::vector<Binding> toOwnChain;
        /// Empty when the spine does not move it.
        std::vector<Binding> toSpine;

        const Drawing::Part& Part() const { return *sprite.SourcePart(); }
    };

    /// Made on first use and kept, like the drawing.
    static const Rig& Of(const Drawing& drawing);

    explicit Rig(const Drawing& drawing);
    Rig(const Rig&) = delete;

    const Drawing& Source() const { return drawing_; }
    /// One for each of the drawing's parts, or a single one when it has none.
    std::span<const Piece> Pieces() const { return pieces_; }
    /// The indices of the pieces, each after its parent.
    std::span<const int> ParentsFirst() const { return parentsFirst_; }
    std::span<const Chain> Chains() const { return chains_; }
    /// The chain of the whole drawing, if there is one.
    const Chain* Spine() const { return drawing_.whole.joints.empty() ? nullptr : &chains_.front(); }
    int BoneCount() const { return boneCount_; }

private:
    void AddChain(int part, std::span<const Vec2> joints);
    void AddPiece(int index, const Drawing::Part& part);
    void OrderAfterParent(int index);

    const Drawing& drawing_;
    std::vector<Chain> chains_;
    std::vector<Piece> pieces_;
    std::vector<int> parentsFirst_;
    int boneCount_ = 0;
};

}  // namespace kelvarra
