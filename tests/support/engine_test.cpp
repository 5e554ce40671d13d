/*
 * Runs one engine at a time over a temporary folder of test assets. Write fills the folder, Start
 * builds an engine that reads it, and the Run methods then step that engine by fixed frames.
 */
#include "support/engine_test.h"

#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace kelvarra {

EngineTest::~EngineTest() {
    Stop();
}

void EngineTest::Write(const std::string& path, const std::string& yaml) {
    WriteFile(files_.Path() / (path + ".yaml"), yaml);
}

void EngineTest::Start() {
    Stop();
    // A copy keeps `options` as the test set it, so restarts do not pile up folders in it.
    EngineOptions withFiles = options;
    withFiles.assets.data.insert(withFiles.assets.data.begin(), files_.Path());
    engine_.emplace(std::move(withFiles));
    OnEngineStarted();
}

void EngineTest::Stop() {
    if (!engine_) return;
    engine_.reset();
    // Taken after the engine is gone, so that faults raised while it shuts down count too.
    for (const std::string& fault : Faults::Take()) ADD_FAILURE() << fault;
}

void EngineTest::StartScene(const std::string& objects) {
    Write("test/scene", "objects: " + objects);
    Start();
    LoadScene("test/scene");
}

void EngineTest::LoadScene(const std::string& path) {
    Scenes::Load({path});
    RunFrames(1);
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) engine_->RunFrame(kFrame);
}

void EngineTest::RunFor(float seconds) {
    // Rounded, since a float quotient just under 12 would otherwise lose a frame.
    RunFrames(static_cast<int>(std::lround(seconds / kFrame)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    // Checked before each frame, so a condition that already holds runs none.
    for (float passed = 0; passed < seconds && !condition(); passed += kFrame) RunFrames(1);
    return condition();
}

SceneObject& EngineTest::Named(std::string_view path) {
    const Ref<SceneObject> object = World::FindNamed(path);
    if (!object) throw std::runtime_error("no object is called " + std::string(path));
    return *object;
}

}  // namespace kelvarra
