#include "levels/effects/hurtlume_script.h"

#include <algorithm>

#include "core/util/helper.h"
#include "engine/data/schema.h"
#include "engine/graphics/sprite_mesh.h"

namespace kelvarra {
namespace {

/// How long a flash stays whole, and then how long each of its flickers lasts.
constexpr float kSolidSeconds = 0.2f;
constexpr float kFlickerSeconds = 0.1f;

}  // namespace

KV_REGISTER(HurtlumeScript, Component);

void HurtlumeScript::Describe(Schema<HurtlumeScript>& type) {
    type.Field("_damageMaterial", &HurtlumeScript::_damageMaterial);
    type.Operation("Blink", &HurtlumeScript::Blink);
    type.Operation("StartBlink", &HurtlumeScript::StartBlink);
    type.Operation("StopBlinking", &HurtlumeScript::StopBlinking);
}

void HurtlumeScript::OnStart() {
    for (const auto& mesh : Object().FindAllInChildren<SpriteMesh>())
        _defaultMaterials.push_back({mesh, mesh->material});
}

void HurtlumeScript::Blink(float waitSeconds, float blinkSeconds) {
    if (_defaultMaterials.empty()) return;
    blink_.Stop();
    blink_ = StartRoutine(Blinking(waitSeconds, blinkSeconds));
}

void HurtlumeScript::StartBlink() {
    if (_defaultMaterials.empty()) return;
    keepBlinking = true;
    ShowFlash(true);
}

void HurtlumeScript::StopBlinking() {
    keepBlinking = false;
    ShowFlash(false);
}

// A long blink shows the moment of the hit, and then flickers, so that what was hit can still be seen for what it is.
Routine HurtlumeScript::Blinking(float waitSeconds, float blinkSeconds) {
    co_await Helper::GetWait(waitSeconds);
    ShowFlash(true);
    const float solid = std::min(blinkSeconds, kSolidSeconds);
    co_await Helper::GetWait(solid);
    bool shown = true;
    for (float left = blinkSeconds - solid; left > 0; left -= kFlickerSeconds) {
        shown = !shown;
        ShowFlash(shown || keepBlinking);
        co_await Helper::GetWait(std::min(left, kFlickerSeconds));
    }
    if (!keepBlinking) ShowFlash(false);
}

void HurtlumeScript::ShowFlash(bool shown) {
    for (const Skin& skin : _defaultMaterials) {
        if (skin.mesh) skin.mesh->material = shown ? _damageMaterial : skin.material;
    }
}

}  // namespace kelvarra
