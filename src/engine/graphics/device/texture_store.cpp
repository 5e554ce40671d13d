#include "engine/graphics/device/texture_store.h"

#include <chrono>
#include <ranges>

#include <fmt/format.h>

#include "engine/log.h"

namespace kelvarra {
namespace {

constexpr int kPageWidth = 2048;
/// Most scenes fit on the first texture, so that what they draw together lies together: it holds what a level comes
/// to draw in play, in the usual detail of a small screen, a boss shown in its opening included. It is shared by
/// pages as tall as the later ones, the last taking what is left over, so that as what is in sight changes, a part of
/// it can be emptied and filled again. The later pages take what does not fit, and are kept short, since the software
/// rasteriser keeps every texel of a texture in memory whether it is used or not.
constexpr glm::ivec2 kFirstTextureSize{kPageWidth, 3584};
constexpr glm::ivec2 kLaterPageSize{kPageWidth, 1024};
/// Larger pictures are textures of their own, rather than crowd others off the first texture.
constexpr glm::ivec2 kLargestPacked{kPageWidth / 2, kLaterPageSize.y};
constexpr int kTallestCoarseScreen = 900;
constexpr size_t kCoarseBudget = 48 << 20;
constexpr size_t kFineBudget = 160 << 20;
/// A picture drawn within this many frames is still in use: a page on which such pictures cover more than
/// `kMostInUseToRetire` of the area is kept whole.
constexpr uint64_t kFramesInUse = 30;
constexpr float kMostInUseToRetire = 0.5f;
/// Packed again, a part of the first texture keeps what was drawn within this many frames.
constexpr uint64_t kFramesKept = 4;
/// Letters are made on this thread: so many may move in a frame.
constexpr int kMostLettersMoved = 32;

/// With its mipmaps.
size_t ByteCountOf(glm::ivec2 size) {
    return sizeof(Bitmap::Pixel) * size.x * size.y * 4 / 3;
}

TextureStore::Slot Write(const GlTexture& texture, glm::ivec2 topLeft, const Texels& texels) {
    for (int level = 0; level < std::ssize(texels.levels); ++level) {
        texture.Write(level, topLeft >> level, texels.levels[level]);
    }
    // Rows are stored from the top, while v runs upwards.
    const Vec2 size = texture.Size();
    const Vec2 bottomLeft = Vec2(topLeft) + Vec2(texels.content.min.x, texels.content.max.y);
    return {&texture, bottomLeft / size, texels.content.Size() * Vec2(1, -1) / size, texels.detail};
}

/// Pictures that are mostly drawn together: the parts of one rig (`NAME#PART`), the pictures of one folder, the
/// letters of one font and size, with their outlines.
std::string FamilyOf(const Picture& picture) {
    if (const auto& glyph = picture.glyph) {
        return fmt::format("{}/{}", static_cast<int>(glyph->font), glyph->size);
    }
    const std::string name = picture.file.filename().string();
    const size_t part = name.find('#');
    return (picture.file.parent_path() / (part == std::string::npos ? "" : name.substr(0, part))).string();
}

}  // namespace

TextureStore::Page::Page(std::shared_ptr<const GlTexture> texture, int top, int rows)
    : texture(std::move(texture)), top(top), rows(rows), packer({0, 0}) {
    Empty();
}

void TextureStore::Page::Empty() {
    packer = SkylinePacker({texture->Size().x, rows});
    const Texels texels = Texels::White();
    white = Write(*texture, glm::ivec2(0, top) + *packer.Place(texels.Size()), texels);
}

void TextureStore::BeginFrame(int screenHeight) {
    const bool isCoarse = screenHeight <= kTallestCoarseScreen;
    decoder_.SetUsualDetail(isCoarse ? Detail::Half : Detail::Full);
    budget_ = isCoarse ? kCoarseBudget : kFineBudget;
    ++frame_;
    limit_ = std::max(budget_, essentialBytes_.value_or(0) + budget_ / 4);
    if (!essentialBytes_) return;
    if (retiring_ && retiring_->drawn + 1 < frame_) Drop(*retiring_);
    while (bytes_ > limit_ && DropLeastRecentlyDrawn()) continue;
    // Every page is still drawn from, as when a view sweeps across a large scene. Starting afresh would have all that
    // is in sight decoded again at once, a stall that a player sees: instead, what is in sight on the page used the
    // least moves off it as the workers decode it again, and the page goes once nothing is drawn from it. This begins
    // a page short of the limit, so that a view that keeps moving fills again what has been emptied rather than
    // pages added past it.
    if (bytes_ + ByteCountOf(kLaterPageSize) <= limit_) return;
    if (!retiring_) retiring_ = PageToRetire();
    // Nothing can move off a page for want of room elsewhere: a part of the first texture is packed again to make it.
    if (Page* page = !retiring_ && frame_ > compacted_ + kFramesInUse ? PageToCompact() : nullptr) Compact(*page);
    const size_t ceiling = limit_ + 2 * ByteCountOf(kLaterPageSize);
    if (bytes_ > ceiling) {
        Log::Debug("textures: starting afresh at {} MiB, over {} MiB", bytes_ >> 20, ceiling >> 20);
        Clear();
    }
}

void TextureStore::ExpectNewScene() {
    // What the last scene left would push the new one's pictures onto later pages.
    Clear();
}

void TextureStore::Clear() {
    slots_.clear();
    retiring_ = nullptr;
    families_.clear();
    lastDrawn_.clear();
    singles_.clear();
    essentialBytes_.reset();
    // The device frees a texture late, so one made in place of the first would double it for a while.
    std::erase_if(pages_, [](const Page& page) { return !page.SharesTexture(); });
    bytes_ = pages_.empty() ? 0 : ByteCountOf(kFirstTextureSize);
    for (Page& page : pages_) {
        page.Empty();
        page.drawn = 0;
    }
    decoder_.ForgetTaken();
}

bool TextureStore::DropLeastRecentlyDrawn() {
    Page* oldestPage = nullptr;
    const GlTexture* oldestSingle = nullptr;
    uint64_t oldest = frame_ - 1;
    for (Page& page : pages_) {
        if (!page.SharesTexture() && page.drawn < oldest) std::tie(oldestPage, oldest) = std::pair(&page, page.drawn);
    }
    for (const GlTexture& single : singles_) {
        const auto found = lastDrawn_.find(&single);
        const uint64_t drawn = found == lastDrawn_.end() ? 0 : found->second;
        if (drawn < oldest) std::tie(oldestPage, oldestSingle, oldest) = std::tuple(nullptr, &single, drawn);
    }
    if (oldestPage) Drop(*oldestPage);
    if (oldestSingle) Drop(*oldestSingle);
    return oldestPage || oldestSingle;
}

std::unordered_map<const TextureStore::Page*, TextureStore::InUse> TextureStore::InUseOnPages(uint64_t frames) const {
    std::unordered_map<const Page*, InUse> inUse;
    for (const auto& [picture, stored] : slots_) {
        if (!stored.page || stored.drawn + frames < frame_) continue;
        InUse& onPage = inUse[stored.page];
        onPage.area += static_cast<float>(stored.size.x) * stored.size.y;
        onPage.tallest = std::max(onPage.tallest, static_cast<float>(stored.size.y));
    }
    return inUse;
}

TextureStore::Page* TextureStore::PageToRetire() {
    // In texels of the first level, as is the room that each page has left below all that it holds.
    std::unordered_map<const Page*, InUse> inUse = InUseOnPages(kFramesInUse);
    const auto fitsElsewhere = [&](const Page& page, const InUse& used) {
        // What moves off must fit below what the other pages hold, or it would need a page as large.
        float room = 0;
        for (const Page& other : pages_) {
            const bool isIdle = other.SharesTexture() && other.drawn + 1 < frame_;
            const int rows = isIdle ? other.rows : other.RowsLeft();
            if (&other != &page && rows >= used.tallest) room += other.texture->Size().x * rows;
        }
        return used.area <= room;
    };
    Page* least = nullptr;
    float leastShare = 0;
    for (Page& page : pages_) {
        if (page.SharesTexture()) continue;
        const InUse used = inUse[&page];
        const float share = used.area / page.Area();
        if (share > kMostInUseToRetire || (least && share >= leastShare) || !fitsElsewhere(page, used)) continue;
        // Moving off a page is worth it only where most of it holds what is no longer in use: one that is still
        // being filled is left to fill.
        if (page.UnusedArea(used.area) < page.Area() / 2) continue;
        std::tie(least, leastShare) = std::pair(&page, share);
    }
    if (least) Log::Debug("textures: retiring a page of which {:.0f}% is in use", leastShare * 100);
    return least;
}

void TextureStore::Drop(Page& page) {
    Forget(page);
    bytes_ -= ByteCountOf(page.texture->Size());
    pages_.remove_if([&](const Page& each) { return &each == &page; });
}

void TextureStore::Drop(const GlTexture& single) {
    std::erase_if(slots_, [&](const auto& entry) { return entry.second.slot.texture == &single; });
    lastDrawn_.erase(&single);
    bytes_ -= ByteCountOf(single.Size());
    singles_.remove_if([&](const GlTexture& each) { return &each == &single; });
}

void TextureStore::Empty(Page& page) {
    Forget(page);
    page.Empty();
}

void TextureStore::Forget(const Page& page) {
    if (retiring_ == &page) retiring_ = nullptr;
    std::erase_if(slots_, [&](const auto& entry) { return entry.second.page == &page; });
    std::erase_if(families_, [&](const auto& entry) { return entry.second == &page; });
}

void TextureStore::Provide(std::span<const Need> needs, bool exact) {
    std::vector<Need> missing;
    std::vector<Need> moving;
    for (const Need& need : needs) {
        const auto found = slots_.find(need.picture);
        if (found != slots_.end()) {
            Stored& stored = found->second;
            stored.drawn = frame_;
            if (stored.page) {
                stored.page->drawn = frame_;
            } else {
                lastDrawn_[stored.slot.texture] = frame_;
            }
            if (stored.slot.detail >= need.detail) {
                if (retiring_ && stored.page == retiring_) {
                    moving.push_back({need.picture, stored.slot.detail});
                    if (!need.picture->glyph) decoder_.Hurry(*need.picture, stored.slot.detail);
                }
                continue;
            }
        }
        if (!need.picture->glyph) decoder_.Hurry(*need.picture, need.detail);
        missing.push_back(need);
    }
    // The first frame of a scene is drawn whole. Letters are cheap to make at once, and a line that lacks some would
    // read wrong.
    const bool isScenesFirstFrame = !essentialBytes_;
    // The workers begin with the picture that was hurried last, so they and this loop meet in the middle.
    for (const auto [picture, detail] : missing) {
        const auto found = slots_.find(picture);
        const bool isStored = found != slots_.end();
        if (isStored && found->second.slot.detail >= detail) continue;
        std::optional<Texels> texels = decoder_.TryTake(*picture, isStored || exact ? detail : Detail::Half);
        const bool mustWait = exact || (!isStored && (isScenesFirstFrame || picture->glyph));
        if (!texels && mustWait) texels = decoder_.Take(*picture, detail);
        if (texels) slots_[picture] = Store(*picture, *texels);
    }
    MoveOffRetiring(moving, exact);
    if (!essentialBytes_) essentialBytes_ = bytes_;
    if (!missing.empty() || !moving.empty()) decoder_.TrimHeapWhenIdle();
}

void TextureStore::MoveOffRetiring(std::span<const Need> moving, bool exact) {
    int letters = 0;
    for (const auto [picture, detail] : moving) {
        std::optional<Texels> texels;
        if (exact || (picture->glyph && letters++ < kMostLettersMoved)) {
            texels = decoder_.Take(*picture, detail);
        } else if (!picture->glyph) {
            texels = decoder_.TryTake(*picture, detail);
        }
        if (texels) slots_[picture] = Store(*picture, *texels);
    }
}

const TextureStore::Slot* TextureStore::Find(const Picture& picture) const {
    const auto found = slots_.find(&picture);
    return found == slots_.end() ? nullptr : &found->second.slot;
}

TextureStore::Slot TextureStore::White(const GlTexture* preferred) {
    for (const Page& page : pages_) {
        if (page.texture.get() == preferred) return page.white;
    }
    return (pages_.empty() ? AddPage() : pages_.back()).white;
}

TextureStore::Page& TextureStore::AddPage() {
    const glm::ivec2 size = pages_.empty() ? kFirstTextureSize : kLaterPageSize;
    const auto texture = std::make_shared<const GlTexture>(size, Texels::kLevels);
    Count(*texture);
    for (int top = 0; top < size.y; top += kLaterPageSize.y) {
        const int rowsLeft = size.y - top;
        const int rows = rowsLeft < 2 * kLaterPageSize.y ? rowsLeft : kLaterPageSize.y;
        pages_.emplace_back(texture, top, rows);
        if (rows == rowsLeft) break;
    }
    Log::Debug("textures: page {} added, {} MiB in all", pages_.size(), bytes_ >> 20);
    return pages_.back();
}

void TextureStore::Count(const GlTexture& texture) {
    bytes_ += ByteCountOf(texture.Size());
}

TextureStore::Stored TextureStore::Store(const Picture& picture, const Texels& texels) {
    const glm::ivec2 size = texels.Size();
    if (picture.repeats) return {.slot = StoreTile(texels), .drawn = frame_};
    if (size.x > kLargestPacked.x || size.y > kLargestPacked.y) {
        GlTexture& single = singles_.emplace_back(size, Texels::kLevels);
        Count(single);
        lastDrawn_[&single] = frame_;
        return {.slot = Write(single, {0, 0}, texels), .drawn = frame_};
    }
    Page*& family = families_[FamilyOf(picture)];
    if (family && family != retiring_) {
        if (const auto place = family->packer.Place(size)) return WriteOn(*family, *place, texels);
    }
    // A new family goes where the scene's latest pictures went, and so does one that has outgrown its page: the
    // members still to come follow, rather than fill what gaps its page has left.
    for (Page& page : std::views::reverse(pages_)) {
        if (&page == retiring_) continue;
        if (const auto place = page.packer.Place(size)) {
            family = &page;
            return WriteOn(page, *place, texels);
        }
    }
    // Past the limit, a part of the first texture that mostly holds what has gone undrawn is packed again rather than a
    // page added.
    const bool isPastLimit = bytes_ + ByteCountOf(kLaterPageSize) > limit_;
    if (Page* compacted = isPastLimit ? PageToCompact() : nullptr) {
        Compact(*compacted);
        if (const auto place = compacted->packer.Place(size)) {
            family = compacted;
            return WriteOn(*compacted, *place, texels);
        }
    }
    Page& page = AddPage();
    family = &page;
    return WriteOn(page, *page.packer.Place(size), texels);
}

TextureStore::Stored TextureStore::WriteOn(Page& page, glm::ivec2 place, const Texels& texels) {
    page.drawn = frame_;
    return {.slot = Write(*page.texture, glm::ivec2(0, page.top) + place, texels),
            .page = &page,
            .drawn = frame_,
            .place = place,
            .size = texels.Size(),
            .content = texels.content};
}

TextureStore::Page* TextureStore::PageToCompact() {
    std::unordered_map<const Page*, InUse> inUse = InUseOnPages(kFramesKept);
    Page* most = nullptr;
    float mostUnused = 0;
    for (Page& page : pages_) {
        if (!page.SharesTexture()) continue;
        const float used = inUse[&page].area;
        const float unused = page.UnusedArea(used);
        if (used <= page.Area() * kMostInUseToRetire && unused >= page.Area() / 2 && unused > mostUnused) {
            std::tie(most, mostUnused) = std::pair(&page, unused);
        }
    }
    return most;
}

void TextureStore::Compact(Page& page) {
    struct Kept {
        const Picture* picture;
        Stored stored;
        Texels texels;
    };
    const auto start = std::chrono::steady_clock::now();
    std::vector<Kept> kept;
    for (const auto& [picture, stored] : slots_) {
        if (stored.page == &page && stored.drawn + kFramesKept >= frame_) kept.push_back({picture, stored, {}});
    }
    for (int level = 0; level < Texels::kLevels; ++level) {
        const GlTextureReader reader(*page.texture, level);
        for (Kept& each : kept) {
            const glm::ivec2 topLeft = glm::ivec2(0, page.top) + each.stored.place;
            each.texels.levels.push_back(reader.Read(topLeft >> level, each.stored.size >> level));
        }
    }
    Empty(page);
    // The tallest first, as they pack the closest.
    std::ranges::sort(kept, std::greater{}, [](const Kept& each) { return each.stored.size.y; });
    for (Kept& each : kept) {
        each.texels.content = each.stored.content;
        each.texels.detail = each.stored.slot.detail;
        // Packed afresh, what fitted before nearly always fits again; one that does not is decoded again when drawn.
        const auto place = page.packer.Place(each.stored.size);
        if (!place) continue;
        Stored& stored = slots_[each.picture] = WriteOn(page, *place, each.texels);
        stored.drawn = each.stored.drawn;
    }
    compacted_ = frame_;
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    Log::Debug("textures: packed {} pictures again on a part of the first texture in {:.1f} ms", kept.size(),
               took.count());
}

TextureStore::Slot TextureStore::StoreTile(const Texels& texels) {
    const int levels = static_cast<int>(texels.levels.size());
    GlTexture& tile = singles_.emplace_back(texels.Size(), levels);
    Count(tile);
    lastDrawn_[&tile] = frame_;
    const Slot slot = Write(tile, {0, 0}, texels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    return slot;
}

}  // namespace kelvarra
