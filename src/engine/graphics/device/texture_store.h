#pragma once

#include <list>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>

#include "engine/graphics/device/gl_objects.h"
#include "engine/graphics/device/picture_decoder.h"
#include "engine/graphics/device/skyline_packer.h"

namespace kelvarra {

/// Keeps on the device the pictures that are being drawn. Each scene's are packed afresh into shared pages in the
/// order of first use, a picture beside its family (the parts of one creature, the growth of one folder, the letters
/// of one size) where there is room, so what is drawn together mostly lies together; large and repeating ones get a
/// texture of their own.
class TextureStore {
public:
    /// Where a picture lies: `uv` becomes `origin + uv * extent`.
    struct Slot {
        const GlTexture* texture = nullptr;
        Vec2 origin{0};
        Vec2 extent{0};
        Detail detail = Detail::Full;
    };

    struct Need {
        const Picture* picture;
        Detail detail;
    };

    /// Makes room when too much has gathered, by letting go of what has gone undrawn the longest, or if that is not
    /// enough by starting afresh. Slots stay valid until the next call.
    void BeginFrame(int screenHeight);
    /// Brings the pictures onto the device. Unless `exact`, one that is there in less detail serves while a finer
    /// one is decoded, and once a scene has begun, one that is not there yet is left out until it is: the first use
    /// of an effect or a panel does not hold up the frame.
    void Provide(std::span<const Need> needs, bool exact);
    /// Of a picture that has been provided; null while one that is left out is decoded.
    const Slot* Find(const Picture& picture) const;
    /// Plain white, on `preferred` if that is a shared page.
    Slot White(const GlTexture* preferred);

    /// Most of what is stored will not be needed again: starts afresh.
    void ExpectNewScene();
    size_t ByteCount() const { return bytes_; }

private:
    /// Rows of a texture, packed from the top. The first texture is shared by several, since it cannot be given back:
    /// where a page with a texture of its own goes, one of those is emptied or packed again in place.
    struct Page {
        Page(std::shared_ptr<const GlTexture> texture, int top, int rows);
        void Empty();
        bool SharesTexture() const { return rows < texture->Size().y; }
        int RowsLeft() const { return rows - packer.Depth(); }
        float Area() const { return static_cast<float>(texture->Size().x) * rows; }
        /// What it holds beyond `inUse`, the area of the pictures on it that are still drawn.
        float UnusedArea(float inUse) const {
            return Area() - inUse - static_cast<float>(texture->Size().x) * RowsLeft();
        }

        std::shared_ptr<const GlTexture> texture;
        int top;
        int rows;
        SkylinePacker packer;
        Slot white;
        /// The frame that last drew from it.
        uint64_t drawn = 0;
    };

    /// A picture that is stored, the page it is on unless it has a texture of its own, and the frame that last drew it.
    struct Stored {
        Slot slot;
        Page* page = nullptr;
        uint64_t drawn = 0;
        /// On the page, in texels of the first level: where it was put, and its texels.
        glm::ivec2 place{0};
        glm::ivec2 size{0};
        Bounds content;
    };

    /// Of the pictures on a page that were drawn within so many frames, in texels of the first level.
    struct InUse {
        float area = 0;
        float tallest = 0;
    };

    void Clear();
    std::unordered_map<const Page*, InUse> InUseOnPages(uint64_t frames) const;
    /// Lets go of the page with a texture of its own, or the texture of one picture, that has gone undrawn the
    /// longest, if the last frame did not draw from it.
    bool DropLeastRecentlyDrawn();
    /// The page with a texture of its own on which the least has been drawn of late, if that is little enough to move
    /// off it and most of the page holds what is no longer drawn.
    Page* PageToRetire();
    /// Moves what is in sight on the page being retired onto the others, as it comes from the workers, or at once
    /// if `exact`.
    void MoveOffRetiring(std::span<const Need> moving, bool exact);
    /// Lets go of a page with a texture of its own.
    void Drop(Page& page);
    void Drop(const GlTexture& single);
    /// Forgets what is on the page and has it packed afresh.
    void Empty(Page& page);
    void Forget(const Page& page);
    Page& AddPage();
    /// The page sharing the first texture that most holds what is no longer drawn, if that is at least half of it and
    /// the rest is little enough to pack again.
    Page* PageToCompact();
    /// Reads back what is in use on the page, empties it, and packs that again from the top, at once: what went
    /// undrawn makes room without a page added, or a wait for the workers.
    void Compact(Page& page);
    void Count(const GlTexture& texture);
    Stored Store(const Picture& picture, const Texels& texels);
    Stored WriteOn(Page& page, glm::ivec2 place, const Texels& texels);
    Slot StoreTile(const Texels& texels);

    PictureDecoder decoder_;
    /// Those that share the first texture come first.
    std::list<Page> pages_;
    std::list<GlTexture> singles_;
    std::unordered_map<const Picture*, Stored> slots_;
    /// A page that takes nothing new: what is drawn from it moves off, and once it is no longer drawn it goes.
    Page* retiring_ = nullptr;
    /// The page on which each family's latest members went.
    std::unordered_map<std::string, Page*> families_;
    /// The frame that last drew from each texture of one picture.
    std::unordered_map<const GlTexture*, uint64_t> lastDrawn_;
    uint64_t frame_ = 0;
    size_t bytes_ = 0;
    /// What the first frame of a scene or of a fresh start needed, which is the least that can be kept.
    std::optional<size_t> essentialBytes_;
    size_t budget_ = 0;
    /// Beyond this, what has gone undrawn goes.
    size_t limit_ = 0;
    /// The frame of the last compaction.
    uint64_t compacted_ = 0;
};

}  // namespace kelvarra
