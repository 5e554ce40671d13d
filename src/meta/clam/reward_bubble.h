#pragma once

#include "core/values/min_max_range.h"
#include "engine/audio/clip.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace kelvarra {

class Achievement;
class ClamReward;
class EffectParticle;
class RigidBody;
class SpriteRenderer;

/// What the clam lets out: it swells as it leaves the clam, then drifts, pushed about now and then.
class DriftingBubble : public Component {
public:
    MinMaxRange directionRange;
    float power = 1;
    float directionChangeTime = 1;
    Ref<RigidBody> body;

    static void Describe(Schema<DriftingBubble>& type);

protected:
    void OnEnable() override;

private:
    Routine Drift();
};

/// A bubble with a reward in it, which a touch collects.
class RewardBubble : public DriftingBubble {
public:
    /// Every pop, collected or not.
    static inline Event<RewardBubble&> OnBubblePop;
    static inline Event<RewardBubble&> OnBubbleReward;

    Ref<ClamReward> reward;
    Ref<SpriteRenderer> rewardIcon;
    /// The reward's value once it is collected, else 0.
    float value = 0;

    void SetReward(Ref<ClamReward> given);
    /// Collects it.
    void PopBubble();
    /// Pops it, paying nothing unless it was collected.
    void BubblePopEffect();

    static void Describe(Schema<RewardBubble>& type);

private:
    void OnPointerEnter() override { PopBubble(); }
    void OnTriggerEnter(Collider& other) override;

    bool popped_ = false;
};

/// A sea mine, whose blast pops the bubbles round it for nothing.
class MineBubble : public DriftingBubble {
public:
    Clip popSFX;
    Ref<EffectParticle> popEffect;
    float explosionRadius = 4;
    /// Counts the mines set off.
    Ref<Achievement> achievement;

    void PopMine();
    /// Goes off without its blast.
    void BubblePopEffect();

    static void Describe(Schema<MineBubble>& type);

private:
    void OnPointerEnter() override { PopMine(); }
    void OnPointerDown() override { PopMine(); }

    bool popped_ = false;
};

}  // namespace kelvarra
