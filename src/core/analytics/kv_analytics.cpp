#include "core/analytics/kv_analytics.h"

#include <atomic>

#include "engine/log.h"
#include "platform/device.h"

namespace kelvarra {

namespace {

/// Shared with the start-up's completion, which may come on another thread and even after the game has ended.
struct Gateway {
    std::shared_ptr<std::atomic<bool>> _initialized = std::make_shared<std::atomic<bool>>(false);
};

bool IsReady() {
    return *Engine::Get<Gateway>()._initialized;
}

}  // namespace

void KVAnalytics::Initialize() {
    Device::Get().analytics->Start([initialized = Engine::Get<Gateway>()._initialized](std::string_view problem) {
        if (!problem.empty()) Log::Error("Analytics are off: {}", problem);
        *initialized = problem.empty();
    });
}

void KVAnalytics::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    if (IsReady()) Device::Get().analytics->LogEvent(name, parameters);
}

void KVAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    if (IsReady()) Device::Get().analytics->SetUserProperty(name, value);
}

}  // namespace kelvarra
