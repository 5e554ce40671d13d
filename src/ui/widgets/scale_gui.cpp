/*
 * Pops an object in by growing it from nothing to its own scale and then punching it, and shrinks
 * it away again before deactivating it. OnWake has to measure the scale before anything animates
 * it.
 */
#include "ui/widgets/scale_gui.h"

#include "engine/animation/tween.h"
#include "engine/data/schema.h"

namespace kelvarra {
namespace {

constexpr float kGrowSeconds = 0.2f;
constexpr float kShrinkSeconds = 0.3f;

}  // namespace

KV_REGISTER(ScaleGUI, Component);

void ScaleGUI::Describe(Schema<ScaleGUI>& type) {
    type.Field("duration", &ScaleGUI::duration).AtLeast(0);
    type.Field("punch", &ScaleGUI::punch);
    type.Field("vibrato", &ScaleGUI::vibrato).AtLeast(0);
    type.Field("elasticity", &ScaleGUI::elasticity).Between(0, 1);
    type.Operation("ScaleIn", &ScaleGUI::ScaleIn);
    type.Operation("ScaleOut", &ScaleGUI::ScaleOut);
}

void ScaleGUI::OnWake() {
    // Read before the next line sets the scale to 0, or ScaleIn would grow to nothing.
    scaleTo = Object().LocalScale();
    Object().SetLocalScale(0);
    // An object that was placed inactive wakes only as it is asked in.
    Object().SetActive(isWanted_);
}

void ScaleGUI::ScaleIn() {
    // Set before SetActive, which may wake the object: OnWake would otherwise switch it off again.
    isWanted_ = true;
    Object().SetActive(true);
    Tween::Scale(Object(), scaleTo, kGrowSeconds).Then(this, [this] {
        Tween::PunchScale(Object(), punch, duration, vibrato, elasticity);
    });
}

void ScaleGUI::ScaleOut() {
    isWanted_ = false;
    Tween::Scale(Object(), 0, kShrinkSeconds).ThenDeactivate();
}

}  // namespace kelvarra
