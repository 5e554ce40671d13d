#include "levels/effects/hurtlume_script.h"

#include "core/util/helper.h"
#include "engine/data/schema.h"
#include "engine/graphics/sprite_mesh.h"

namespace kelvarra {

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

Routine HurtlumeScript::Blinking(float waitSeconds, float blinkSeconds) {
    co_await Helper::GetWait(waitSeconds);
    ShowFlash(true);
    co_await Helper::GetWait(blinkSeconds);
    if (!keepBlinking) ShowFlash(false);
}

void HurtlumeScript::ShowFlash(bool shown) {
    for (const Skin& skin : _defaultMaterials) {
        if (skin.mesh) skin.mesh->material = shown ? _damageMaterial : skin.material;
    }
}

}  // namespace kelvarra
