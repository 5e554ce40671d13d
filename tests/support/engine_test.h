#pragma once

#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/scene/component.h"
#include "support/temp_folder.h"

namespace kelvarra {

/// A running engine over the shipped assets and the files that the test writes. A fault fails the test.
class EngineTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60;

    ~EngineTest() override;

    /// Adds an asset file, or hides a shipped one. Only before the engine starts.
    void Write(const std::string& path, const std::string& yaml);
    /// Starts the engine, ending the one before if there is one.
    void Start();
    void Stop();
    /// Starts the engine in a scene made of `objects`, a YAML list. Its components have started on return.
    void StartScene(const std::string& objects);
    void LoadScene(const std::string& path);

    void RunFrames(int count);
    void RunFor(float seconds);
    /// Whether `condition` came to hold within `seconds`.
    bool RunUntil(const std::function<bool()>& condition, float seconds);

    static SceneObject& Named(std::string_view path);
    template <class T>
    static T& The(std::string_view objectPath) {
        return Named(objectPath).Get<T>();
    }

    /// Called for each new engine before its first frame, to provide services.
    virtual void OnEngineStarted() {}

    EngineOptions options;

private:
    TempFolder files_;
    std::optional<Engine> engine_;
};

}  // namespace kelvarra
