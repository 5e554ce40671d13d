/*
 * Moves what the clam lets out and settles how each piece ends. Both kinds grow and drift through
 * DriftingBubble. A reward bubble is either collected through PopBubble or burst through
 * BubblePopEffect, and the collecting path goes through the bursting one, so OnBubblePop is raised
 * for both and OnBubbleReward for collected ones only. A mine bursts the reward bubbles near it,
 * and its own end raises neither event. In both classes popped_ makes the first pop the only one.
 */
#include "meta/clam/reward_bubble.h"

#include <fmt/format.h>

#include "core/sound/sound_manager.h"
#include "engine/animation/tween.h"
#include "engine/data/schema.h"
#include "engine/graphics/camera_follow.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "levels/effects/effect_label.h"
#include "levels/effects/effect_manager.h"
#include "levels/effects/effect_particle.h"
#include "meta/achievements/achievement.h"
#include "meta/clam/clam_controller.h"
#include "meta/rewards/clam_reward.h"

namespace kelvarra {
namespace {

constexpr float kGrownScale = 0.25f;
constexpr float kGrowSeconds = 1;
constexpr float kLabelSize = 2;

}  // namespace

KV_REGISTER(DriftingBubble, Component);
KV_REGISTER(RewardBubble, DriftingBubble);
KV_REGISTER(MineBubble, DriftingBubble);

void DriftingBubble::Describe(Schema<DriftingBubble>& type) {
    type.Field("directionRange", &DriftingBubble::directionRange);
    type.Field("power", &DriftingBubble::power).AtLeast(0);
    type.Field("directionChangeTime", &DriftingBubble::directionChangeTime).Above(0);
    type.Field("body", &DriftingBubble::body).Required();
}

void DriftingBubble::OnEnable() {
    Tween::Scale(*this, kGrownScale, kGrowSeconds).InGameTime();
    StartRoutine(Drift());
}

Routine DriftingBubble::Drift() {
    while (true) {
        // Waiting first leaves the launch from the clam undisturbed for one interval.
        co_await Wait(directionChangeTime);
        const Vec2 push(directionRange.GetRandomValue(), directionRange.GetRandomValue());
        // The mass cancels out, so the push is a change of speed: a draw of (0.5, -1) with a power
        // of 2 adds (1, -2) at any size.
        body->AddImpulse(push * power * body->Mass());
    }
}

void RewardBubble::Describe(Schema<RewardBubble>& type) {
    type.Field("reward", &RewardBubble::reward);
    type.Field("rewardIcon", &RewardBubble::rewardIcon).Required();
    type.Operation("PopBubble", &RewardBubble::PopBubble);
    type.Operation("BubblePopEffect", &RewardBubble::BubblePopEffect);
}

void RewardBubble::SetReward(Ref<ClamReward> given) {
    reward = std::move(given);
    rewardIcon->sprite = reward->GetIcon();
}

void RewardBubble::PopBubble() {
    // Without a reward a touch does nothing, though BubblePopEffect can still burst the bubble.
    if (popped_ || !reward) return;
    // Once the play is over, what is left afloat only bursts.
    const Ref<ClamController> clam = Object().FindInParents<ClamController>();
    if (clam && clam->hasEnded) return BubblePopEffect();
    // Has to be set before the pop, because the summary adds it up while OnBubblePop is raised. On
    // the bursting paths it stays 0.
    value = static_cast<float>(reward->value);
    const EffectColor tint = reward->rewardName == "Check" ? EffectColor::Green : EffectColor::White;
    EffectManager::Instance().labelEffect->StartEffect(fmt::format("{}", reward->value), Position(), reward->GetIcon(),
                                                       EffectColor::White, kLabelSize, Direction::Up, tint);
    BubblePopEffect();
    OnBubbleReward.Raise(*this);
}

void RewardBubble::BubblePopEffect() {
    if (popped_) return;
    // Set before the event, so that a listener which clears the clam cannot pop and count this
    // bubble twice.
    popped_ = true;
    if (reward) SoundManager::PlayRandomSfx(reward->popSFX);
    EffectManager::Instance().bubblePop->StartEffect(Position());
    OnBubblePop.Raise(*this);
    Object().Destroy();
}

void RewardBubble::OnTriggerEnter(Collider& other) {
    if (other.Object().HasTag("Player"))
        PopBubble();
    else if (other.Object().HasTag("End"))
        BubblePopEffect();
}

void MineBubble::Describe(Schema<MineBubble>& type) {
    type.Field("popSFX", &MineBubble::popSFX);
    type.Field("popEffect", &MineBubble::popEffect).Required();
    type.Field("explosionRadius", &MineBubble::explosionRadius).AtLeast(0);
    type.Field("achievement", &MineBubble::achievement);
    type.Operation("PopMine", &MineBubble::PopMine);
}

void MineBubble::PopMine() {
    if (popped_) return;
    for (const Ref<Collider>& near : Physics::OverlapCircle(Position(), explosionRadius, LayerMask::Of({"Creature"}))) {
        if (!near) continue;
        // Other mines in the radius are passed over, so blasts do not chain. Bursting the last
        // bubble can end the play, whose clearing reaches this mine too; popped_ still lets it go
        // off only once.
        if (const Ref<RewardBubble> bubble = near->Object().Find<RewardBubble>()) bubble->BubblePopEffect();
    }
    BubblePopEffect();
    if (achievement) achievement->UpdateAchievement(1, true);
}

void MineBubble::BubblePopEffect() {
    if (popped_) return;
    popped_ = true;
    SoundManager::PlayRandomSfx(popSFX);
    popEffect->StartEffect(Position());
    CameraFollow::ShakeMain(CameraShake::Heavy);
    Object().Destroy();
}

}  // namespace kelvarra
