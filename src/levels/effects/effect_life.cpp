/*
 * Ties a bar to its Destructible by links in both directions: the owner's effectLife and the bar's
 * _destructible. A first start attaches a copy, and later ones only update it. The bar follows its
 * owner until that is gone or inactive; disabling it clears both links, so that the next start
 * takes a copy from the pool again.
 */
#include "levels/effects/effect_life.h"

#include "creatures/life/destructible.h"
#include "engine/animation/tween.h"
#include "engine/data/schema.h"

namespace kelvarra {
namespace {

constexpr float kBarHeight = 0.8f;
constexpr float kTrailSeconds = 1;

}  // namespace

KV_REGISTER(EffectLife, Effect);

void EffectLife::Describe(Schema<EffectLife>& type) {
    type.Field("_fill", &EffectLife::_fill).Required();
    type.Field("_effect", &EffectLife::_effect).Required();
}

void EffectLife::StartEffect(Destructible& destructible) {
    if (!destructible.effectLife) {
        const auto copy = TakeCopy<EffectLife>();
        if (!copy) return;
        copy->Attach(destructible);
    }
    destructible.effectLife->ShowLife(destructible);
}

void EffectLife::Attach(Destructible& destructible) {
    destructible.effectLife = this;
    _destructible = destructible;
    // A reused trail is reset to full width, from which ShowLife shrinks it.
    _effect->SetLocalScale({1, kBarHeight});
    ShowAt(destructible.Position());
}

void EffectLife::ShowLife(const Destructible& destructible) {
    const float maxLife = destructible.MaxLife();
    // 7 of 10 life gives a width of 0.7; a maximum of 0 gives an empty bar and avoids the
    // division.
    const Vec2 scale(maxLife > 0 ? std::clamp(destructible.Life() / maxLife, 0.f, 1.f) : 0, kBarHeight);
    _fill->SetLocalScale(scale);
    Tween::Scale(_effect, scale, kTrailSeconds).WhileEnabled(*this);
}

void EffectLife::OnLateUpdate() {
    const Destructible* owner = _destructible.Get();
    if (!owner || !owner->Object().IsActive()) return StopEffect();
    Object().SetPosition(owner->Object().DrawnPosition());
}

void EffectLife::OnDisable() {
    if (Destructible* owner = _destructible.Get()) owner->effectLife = nullptr;
    _destructible = nullptr;
}

}  // namespace kelvarra
