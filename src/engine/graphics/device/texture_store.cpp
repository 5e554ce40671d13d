#include "engine/graphics/device/texture_store.h"

#include <ranges>

#include <fmt/format.h>

#include "engine/log.h"

namespace kelvarra {
namespace {

constexpr int kPageWidth = 2048;
/// Most scenes fit on the first page, so that what they draw together lies together: it holds what a level comes to
/// draw in play, in the usual detail of a small screen, a boss shown in its opening included. The pages after it take
/// what does not, and are shorter, since the software rasteriser keeps every texel of a texture in memory whether it
/// is used or not.
constexpr glm::ivec2 kFirstPageSize{kPageWidth, 3584};
constexpr glm::ivec2 kLaterPageSize{kPageWidth, 1024};
/// Larger pictures are textures of their own, rather than crowd others off the first page.
constexpr glm::ivec2 kLargestPacked{kPageWidth / 2, kLaterPageSize.y};
constexpr int kTallestCoarseScreen = 900;
constexpr size_t kCoarseBudget = 56 << 20;
constexpr size_t kFineBudget = 160 << 20;
/// A picture drawn within this many frames is still in use: a page on which such pictures cover more than
/// `kMostInUseToRetire` of the area is kept whole.
constexpr uint64_t kFramesInUse = 30;
constexpr float kMostInUseToRetire = 0.5f;
/// Letters are made on this thread: so many may move in a frame.
constexpr int kMostLettersMoved = 32;

/// With its mipmaps.
size_t ByteCountOf(glm::ivec2 size) {
    return sizeof(Bitmap::Pixel) * size.x * size.y * 4 / 3;
}

size_t ByteCountOf(const GlTexture& texture) {
    return ByteCountOf(texture.Size());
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

TextureStore::Page::Page(glm::ivec2 size) : texture(size, Texels::kLevels), packer(size) {
    Empty();
}

void TextureStore::Page::Empty() {
    packer = SkylinePacker(texture.Size());
    const Texels texels = Texels::White();
    white = Write(texture, *packer.Place(texels.Size()), texels);
}

void TextureStore::BeginFrame(int screenHeight) {
    const bool isCoarse = screenHeight <= kTallestCoarseScreen;
    decoder_.SetUsualDetail(isCoarse ? Detail::Half : Detail::Full);
    budget_ = isCoarse ? kCoarseBudget : kFineBudget;
    ++frame_;
    if (!essentialBytes_) return;
    if (retiring_ && LastDrawn(retiring_->texture) + 1 < frame_) Drop(retiring_->texture);
    const size_t limit = std::max(budget_, *essentialBytes_ + budget_ / 2);
    while (bytes_ > limit && DropLeastRecentlyDrawn()) continue;
    if (bytes_ <= limit) return;
    // Every page is still drawn from, as when a view sweeps across a large scene. Starting afresh would have all that
    // is in sight decoded again at once, a stall that a player sees: instead, what is in sight on the page used the
    // least moves off it as the workers decode it again, and the page goes once nothing is drawn from it.
    if (!retiring_) retiring_ = PageToRetire();
    const size_t ceiling = limit + 2 * ByteCountOf(kLaterPageSize);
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
    bytes_ = 0;
    essentialBytes_.reset();
    // The device frees a texture late, so one made in place of the first page would double it for a while.
    while (pages_.size() > 1) pages_.pop_back();
    for (Page& page : pages_) {
        page.Empty();
        Count(page.texture);
    }
    decoder_.ForgetTaken();
}

bool TextureStore::DropLeastRecentlyDrawn() {
    // The first page holds most of the scene, and the white for plain shapes.
    const GlTexture* oldest = nullptr;
    uint64_t oldestFrame = frame_ - 1;
    const auto consider = [&](const GlTexture& texture) {
        const uint64_t drawn = LastDrawn(texture);
        if (drawn < oldestFrame) std::tie(oldest, oldestFrame) = std::pair(&texture, drawn);
    };
    for (const Page& page : pages_ | std::views::drop(1)) consider(page.texture);
    for (const GlTexture& single : singles_) consider(single);
    if (oldest) Drop(*oldest);
    return oldest != nullptr;
}

uint64_t TextureStore::LastDrawn(const GlTexture& texture) const {
    const auto found = lastDrawn_.find(&texture);
    return found == lastDrawn_.end() ? 0 : found->second;
}

TextureStore::Page* TextureStore::PageToRetire() {
    // In texels of the first level, as is the room that each page has left below all that it holds.
    struct InUse {
        float area = 0;
        float tallest = 0;
    };
    std::unordered_map<const GlTexture*, InUse> inUse;
    for (const auto& [picture, stored] : slots_) {
        if (stored.drawn + kFramesInUse < frame_) continue;
        const Vec2 size = glm::abs(stored.slot.extent * Vec2(stored.slot.texture->Size()));
        InUse& onPage = inUse[stored.slot.texture];
        onPage.area += size.x * size.y;
        onPage.tallest = std::max(onPage.tallest, size.y);
    }
    Page* least = nullptr;
    float leastInUse = 0;
    for (Page& page : pages_ | std::views::drop(1)) {
        const InUse used = inUse[&page.texture];
        const glm::ivec2 size = page.texture.Size();
        if (used.area > size.x * size.y * kMostInUseToRetire || (least && used.area >= leastInUse)) continue;
        // What moves off must fit below what the other pages hold, or it would need a page as large.
        float room = 0;
        for (const Page& other : pages_) {
            const int below = other.texture.Size().y - other.packer.Depth();
            if (&other != &page && below >= used.tallest) room += other.texture.Size().x * below;
        }
        if (used.area <= room) std::tie(least, leastInUse) = std::pair(&page, used.area);
    }
    if (least) {
        const glm::ivec2 size = least->texture.Size();
        Log::Debug("textures: retiring a page of which {:.0f}% is in use", leastInUse * 100 / (size.x * size.y));
    }
    return least;
}

void TextureStore::Drop(const GlTexture& texture) {
    if (retiring_ && &retiring_->texture == &texture) retiring_ = nullptr;
    std::erase_if(slots_, [&](const auto& entry) { return entry.second.slot.texture == &texture; });
    std::erase_if(families_, [&](const auto& entry) { return &entry.second->texture == &texture; });
    lastDrawn_.erase(&texture);
    bytes_ -= ByteCountOf(texture);
    pages_.remove_if([&](const Page& page) { return &page.texture == &texture; });
    singles_.remove_if([&](const GlTexture& single) { return &single == &texture; });
}

void TextureStore::Provide(std::span<const Need> needs, bool exact) {
    std::vector<Need> missing;
    std::vector<Need> moving;
    for (const Need& need : needs) {
        const auto found = slots_.find(need.picture);
        if (found != slots_.end()) {
            Stored& stored = found->second;
            stored.drawn = lastDrawn_[stored.slot.texture] = frame_;
            if (stored.slot.detail >= need.detail) {
                if (retiring_ && stored.slot.texture == &retiring_->texture) {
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
        if (!texels) continue;
        Stored& stored = slots_[picture];
        stored.slot = Store(*picture, *texels);
        stored.drawn = lastDrawn_[stored.slot.texture] = frame_;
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
        if (!texels) continue;
        Stored& stored = slots_.at(picture);
        stored.slot = Store(*picture, *texels);
        lastDrawn_[stored.slot.texture] = frame_;
    }
}

const TextureStore::Slot* TextureStore::Find(const Picture& picture) const {
    const auto found = slots_.find(&picture);
    return found == slots_.end() ? nullptr : &found->second.slot;
}

TextureStore::Slot TextureStore::White(const GlTexture* preferred) {
    for (const Page& page : pages_) {
        if (&page.texture == preferred) return page.white;
    }
    return (pages_.empty() ? AddPage() : pages_.back()).white;
}

TextureStore::Page& TextureStore::AddPage() {
    Count(pages_.emplace_back(pages_.empty() ? kFirstPageSize : kLaterPageSize).texture);
    Log::Debug("textures: page {} added, {} MiB in all", pages_.size(), bytes_ >> 20);
    return pages_.back();
}

GlTexture& TextureStore::Count(GlTexture& texture) {
    bytes_ += ByteCountOf(texture);
    return texture;
}

TextureStore::Slot TextureStore::Store(const Picture& picture, const Texels& texels) {
    const glm::ivec2 size = texels.Size();
    if (picture.repeats) return StoreTile(texels);
    if (size.x > kLargestPacked.x || size.y > kLargestPacked.y) {
        return Write(Count(singles_.emplace_back(size, Texels::kLevels)), {0, 0}, texels);
    }
    Page*& family = families_[FamilyOf(picture)];
    if (family && family != retiring_) {
        if (const auto place = family->packer.Place(size)) return Write(family->texture, *place, texels);
    }
    // A new family goes where the scene's latest pictures went, and so does one that has outgrown its page: the
    // members still to come follow, rather than fill what gaps its page has left.
    for (Page& page : std::views::reverse(pages_)) {
        if (&page == retiring_) continue;
        if (const auto place = page.packer.Place(size)) {
            family = &page;
            return Write(page.texture, *place, texels);
        }
    }
    Page& page = AddPage();
    family = &page;
    return Write(page.texture, *page.packer.Place(size), texels);
}

TextureStore::Slot TextureStore::StoreTile(const Texels& texels) {
    const int levels = static_cast<int>(texels.levels.size());
    const Slot slot = Write(Count(singles_.emplace_back(texels.Size(), levels)), {0, 0}, texels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    return slot;
}

}  // namespace kelvarra
