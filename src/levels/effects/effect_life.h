#pragma once

#include "levels/effects/effect.h"

namespace kelvarra {

class Destructible;

/// The life bar over something that has been hurt.
class EffectLife : public Effect {
public:
    /// Scaled to the life left: the first at once, the second trailing behind it.
    Ref<SceneObject> _fill;
    Ref<SceneObject> _effect;

    /// Shows a bar for `destructible`, or updates the one that it has.
    virtual void StartEffect(Destructible& destructible);

    static void Describe(Schema<EffectLife>& type);

private:
    void OnLateUpdate() override;
    void OnDisable() override;

    void Attach(Destructible& destructible);
    void ShowLife(const Destructible& destructible);

    Ref<Destructible> _destructible;
};

}  // namespace kelvarra
