/*
 * Shows a text that grows and fades in while it rises from an interface element, then fades out.
 * Rise must follow ShowAt, which sets the position that the move counts from.
 */
#include "levels/effects/effect_gui.h"

#include "engine/animation/tween.h"
#include "engine/data/schema.h"
#include "engine/ui/label.h"

namespace kelvarra {
namespace {

constexpr float kRise = 30;
constexpr float kFadeAt = 1;

}  // namespace

KV_REGISTER(EffectGUI, Effect);

void EffectGUI::StartEffect(const std::string& value, SceneObject& parent) {
    const auto copy = TakeCopy<EffectGUI>(&parent);
    if (!copy) return;
    copy->ShowAt(parent.Position());
    copy->Rise(value);
}

void EffectGUI::Rise(const std::string& value) {
    Label& label = Get<Label>();
    label.SetText(value);
    // With displayDuration 4, growing takes 1 second and the fade runs from second 1 to 4, ending
    // with the move.
    const float quarter = displayDuration / 4;
    Tween::Sequence(*this)
        .Insert(0, Tween::Scale(*this, 1, quarter))
        .Insert(0, Tween::Fade(label, 1, quarter))
        .Insert(0, Tween::Move(*this, Position() + Vec2(0, kRise), displayDuration))
        .Insert(kFadeAt, Tween::Fade(label, 0, 3 * quarter))
        .Eased(Ease::OutQuad)
        .WhileEnabled(*this);
}

}  // namespace kelvarra
