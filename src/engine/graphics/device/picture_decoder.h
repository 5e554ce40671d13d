#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_set>
#include <vector>

#include "engine/graphics/device/texels.h"

namespace kelvarra {

/// Decodes picture files on worker threads and keeps a bounded stock of them until they are taken.
/// Its functions are for the main thread.
class PictureDecoder {
public:
    PictureDecoder();
    ~PictureDecoder();

    /// Tells the newest decoder, if there is one, that the picture may be drawn soon.
    static void Expect(const Picture& picture);

    /// The detail in which expected pictures are decoded.
    void SetUsualDetail(Detail detail) { usualDetail_ = detail; }
    /// Lets pictures that were taken be expected again.
    void ForgetTaken() { taken_.clear(); }

    /// Puts the picture at the head of the queue, unless it is in stock in that detail or better.
    void Hurry(const Picture& picture, Detail detail);
    /// The picture, if it is in stock in at least that detail.
    std::optional<Texels> TryTake(const Picture& picture, Detail detail);
    /// From stock if possible, else decoded at once.
    Texels Take(const Picture& picture, Detail detail);
    /// Has a worker give the heap's free memory back to the system once nothing is left to decode: what it
    /// decoded is freed on the main thread, after the upload.
    void TrimHeapWhenIdle();

private:
    struct Job {
        const Picture* picture;
        Detail detail;
    };
    struct Decoded {
        const Picture* picture;
        Texels texels;
    };

    /// These four need the lock.
    /// The first in the queue, unless it is large and a large one is under way.
    std::deque<Job>::iterator NextJob();
    bool IsUnderWayOrStocked(const Job& job) const;
    void Dequeue(const Picture& picture);
    void Stock(Decoded decoded);
    void Work(const std::stop_token& stop);

    static inline PictureDecoder* newest_ = nullptr;

    Detail usualDetail_ = Detail::Half;
    std::unordered_set<const Picture*> taken_;

    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<Job> queue_;
    std::vector<Job> underWay_;
    std::deque<Decoded> stock_;
    bool isTrimWanted_ = false;
    std::chrono::steady_clock::time_point lastTrim_;
    std::vector<std::jthread> workers_;
};

}  // namespace kelvarra
