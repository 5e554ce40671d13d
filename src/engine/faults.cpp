/*
 * Logs errors and keeps their messages in a list, with a flag for bad data, both shared by the
 * whole process. Take empties the list but leaves the flag; Reset clears both.
 */
#include "engine/faults.h"

#include "engine/data/node.h"
#include "engine/log.h"

namespace kelvarra {
namespace {

// A fault in a per-frame callback repeats for as long as the game runs.
constexpr size_t kMostKept = 100;

std::vector<std::string> kept;
bool brokenData = false;

}  // namespace

void Faults::Report(const Referable* culprit, const std::exception& error) {
    const bool isData = dynamic_cast<const DataError*>(&error) != nullptr;
    const std::string where = culprit && !isData ? culprit->Path() : "";
    const std::string message = where.empty() ? error.what() : where + ": " + error.what();
    brokenData |= isData;
    if (!kept.empty() && kept.back() == message) return;
    Log::Error("{}", message);
    // The last entry gives way, so the earliest 99 faults stay beside the newest.
    if (kept.size() == kMostKept) kept.pop_back();
    kept.push_back(message);
}

std::vector<std::string> Faults::Take() {
    return std::exchange(kept, {});
}

bool Faults::HasBrokenData() {
    return brokenData;
}

void Faults::Reset() {
    kept.clear();
    brokenData = false;
}

}  // namespace kelvarra
