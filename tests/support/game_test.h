#pragma once

#include "platform/device.h"
#include "platform/recorders.h"
#include "support/interface_test.h"

namespace kelvarra {

/// An engine with a device of its own that opens nothing. `Start` again is a restart on the same save.
class GameTest : public InterfaceTest {
protected:
    ~GameTest() override { Stop(); }

    void OnEngineStarted() override {
        Device& device = Engine::Provide(std::make_unique<Device>(DeviceOptions{saves.Path()}));
        device.links = std::make_unique<RecordedLinks>();
        device.shareSheet = std::make_unique<RecordedShareSheet>();
    }

    static Preferences& Prefs() { return *Device::Get().preferences; }
    static RecordedLinks& OpenedLinks() { return dynamic_cast<RecordedLinks&>(*Device::Get().links); }
    static RecordedShareSheet& Shares() { return dynamic_cast<RecordedShareSheet&>(*Device::Get().shareSheet); }
    /// Everything sent to analytics so far, one JSON object a line.
    std::string SentAnalytics() const { return ReadFile(saves.Path() / "analytics.jsonl"); }

    TempFolder saves;
};

}  // namespace kelvarra
