#pragma once

#include "engine/scene/component.h"
#include "player/ability.h"
#include "player/effect_ability.h"

namespace kelvarra {

class AreaEffect;

/// Leaves a stinging cloud at the mouth that swells for `duration` and then goes; the user darts on.
class AreaEffectDrop : public Ability {
public:
    float duration = 0.5f;
    float startSize = 0.5f;
    float endSize = 1;
    /// It swells to the user's own size instead of `endSize`.
    bool usePlayerSize = false;
    float speedMultiplier = 1;
    Ref<AreaEffect> areaEffect;

    static void Describe(Schema<AreaEffectDrop>& type);

private:
    void UseAsPlayer(Player& player) const override;
    void UseAsCreature(CreatureAI& ai) const override;
    const char* NoCreatureNote() const override { return "Ai is null"; }

    void Drop(Creature& user) const;
};

/// The dropped cloud. It stings with its user's bite.
class AreaEffect : public EffectAbility {
public:
    void StartEffect(const Ability& ability, Creature& creature, Vec2 forceDirection) override;
};

/// Grows its object from `startSize` to `endSize` over `duration`, each time it is switched on.
class SizeModifier : public Component {
public:
    float startSize = 0;
    float endSize = 0;
    float duration = 0;

    static void Describe(Schema<SizeModifier>& type);

private:
    void OnEnable() override;
};

}  // namespace kelvarra
