#include "engine/graphics/device/picture_decoder.h"

#include <algorithm>

#include "engine/graphics/device/heap.h"

namespace kelvarra {
namespace {

constexpr int kWorkers = 2;
/// What is decoded ahead of need, mostly for the next scene's first frame: more makes that frame quicker, and is
/// held in memory beside the scene that is still shown.
constexpr size_t kStockBytes = 8 << 20;
/// Decoding a picture of this many pixels takes a few times its size for a moment: one at a time is enough.
constexpr int kLargeArea = 512 * 512;
/// Trimming holds the heap's lock, and what it gives back is soon asked for again: now and then is enough.
constexpr std::chrono::seconds kTrimInterval(1);

bool IsLarge(const Picture& picture) {
    return picture.pixels.x * picture.pixels.y >= kLargeArea;
}

}  // namespace

PictureDecoder::PictureDecoder() {
    newest_ = this;
    for (int i = 0; i < kWorkers; ++i) workers_.emplace_back([this](const std::stop_token& stop) { Work(stop); });
}

PictureDecoder::~PictureDecoder() {
    if (newest_ == this) newest_ = nullptr;
}

void PictureDecoder::Expect(const Picture& picture) {
    if (!newest_ || newest_->taken_.contains(&picture)) return;
    PictureDecoder& decoder = *newest_;
    const Job job{&picture, decoder.usualDetail_};
    const std::lock_guard lock(decoder.mutex_);
    if (decoder.IsUnderWayOrStocked(job) || std::ranges::count(decoder.queue_, &picture, &Job::picture)) return;
    decoder.queue_.push_back(job);
    decoder.changed_.notify_all();
}

void PictureDecoder::Hurry(const Picture& picture, Detail detail) {
    const std::lock_guard lock(mutex_);
    if (IsUnderWayOrStocked({&picture, detail})) return;
    Dequeue(picture);
    queue_.push_front({&picture, detail});
    changed_.notify_all();
}

std::optional<Texels> PictureDecoder::TryTake(const Picture& picture, Detail detail) {
    const std::lock_guard lock(mutex_);
    const auto found = std::ranges::find(stock_, &picture, &Decoded::picture);
    if (found == stock_.end() || found->texels.detail < detail) return std::nullopt;
    Texels texels = std::move(found->texels);
    stock_.erase(found);
    taken_.insert(&picture);
    return texels;
}

Texels PictureDecoder::Take(const Picture& picture, Detail detail) {
    {
        std::unique_lock lock(mutex_);
        Dequeue(picture);
        changed_.wait(lock, [&] { return std::ranges::count(underWay_, &picture, &Job::picture) == 0; });
    }
    taken_.insert(&picture);
    std::optional<Texels> stocked = TryTake(picture, detail);
    return stocked ? std::move(*stocked) : Texels::Decode(picture, detail);
}

void PictureDecoder::TrimHeapWhenIdle() {
    const std::lock_guard lock(mutex_);
    isTrimWanted_ = true;
    changed_.notify_all();
}

bool PictureDecoder::IsUnderWayOrStocked(const Job& job) const {
    const auto stocked = std::ranges::find(stock_, job.picture, &Decoded::picture);
    return (stocked != stock_.end() && stocked->texels.detail >= job.detail) ||
           std::ranges::count(underWay_, job.picture, &Job::picture);
}

void PictureDecoder::Dequeue(const Picture& picture) {
    std::erase_if(queue_, [&](const Job& job) { return job.picture == &picture; });
}

void PictureDecoder::Stock(Decoded decoded) {
    std::erase_if(stock_, [&](const Decoded& older) { return older.picture == decoded.picture; });
    stock_.push_back(std::move(decoded));
    size_t bytes = 0;
    for (const Decoded& entry : stock_) bytes += entry.texels.ByteCount();
    for (; bytes > kStockBytes && stock_.size() > 1; stock_.pop_front()) bytes -= stock_.front().texels.ByteCount();
}

std::deque<PictureDecoder::Job>::iterator PictureDecoder::NextJob() {
    const bool isLargeUnderWay = std::ranges::any_of(underWay_, [](const Job& job) { return IsLarge(*job.picture); });
    return std::ranges::find_if(queue_, [&](const Job& job) { return !isLargeUnderWay || !IsLarge(*job.picture); });
}

void PictureDecoder::Work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    const auto isTrimDue = [&] {
        return isTrimWanted_ && queue_.empty() && std::chrono::steady_clock::now() - lastTrim_ >= kTrimInterval;
    };
    while (!stop.stop_requested()) {
        // A trim that is wanted but not yet due is looked at again after the interval.
        changed_.wait_for(lock, stop, kTrimInterval, [&] { return NextJob() != queue_.end() || isTrimDue(); });
        if (stop.stop_requested()) break;
        const auto next = NextJob();
        if (next == queue_.end()) {
            if (!isTrimDue()) continue;
            isTrimWanted_ = false;
            lastTrim_ = std::chrono::steady_clock::now();
            lock.unlock();
            TrimHeap();
            lock.lock();
            continue;
        }
        const Job job = underWay_.emplace_back(*next);
        queue_.erase(next);
        lock.unlock();
        Texels texels = Texels::Decode(*job.picture, job.detail);
        lock.lock();
        std::erase_if(underWay_, [&](const Job& other) { return other.picture == job.picture; });
        Stock({job.picture, std::move(texels)});
        changed_.notify_all();
    }
}

}  // namespace kelvarra
