/*
 * Runs a timed clam opening as a coroutine. OpenClam readies the reward manager, plays the rumble
 * and starts Shower, which opens the shell, waits, switches on the particles and then releases one
 * template copy after another. Rewards and punishments share the spawn point and the random
 * impulse but land in separate lists. A special item, if set, comes last, and only then does
 * StopClamEffect close the shell and tell the listeners.
 */
#include "levels/pickups/clam_event.h"

#include <algorithm>

#include "core/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/data/schema.h"
#include "engine/graphics/camera_follow.h"
#include "engine/graphics/particles/particle_emitter.h"
#include "engine/physics/rigid_body.h"
#include "engine/random.h"
#include "meta/rewards/reward_manager.h"

namespace kelvarra {

KV_REGISTER(ClamEvent, Component);

namespace {

constexpr float kRumbleSeconds = 1;
constexpr float kDropInterval = 0.5f;

// True for an empty list, so Validate tests clamRewards for emptiness on its own, while clamPunish
// may stay empty. An empty entry or one without a body fails, since Drop uses both without a test.
bool HaveBodies(const std::vector<Ref<SceneObject>>& items) {
    return std::ranges::all_of(items, [](const Ref<SceneObject>& item) { return item && item->Find<RigidBody>(); });
}

}  // namespace

void ClamEvent::Describe(Schema<ClamEvent>& type) {
    type.Field("animator", &ClamEvent::animator).Required();
    type.Field("ps", &ClamEvent::ps).Required();
    type.Field("spawnPosition", &ClamEvent::spawnPosition).Required();
    type.Field("clamRewards", &ClamEvent::clamRewards).Required();
    type.Field("clamPunish", &ClamEvent::clamPunish);
    type.Field("specialDrop", &ClamEvent::specialDrop);
    type.Field("specialDropPosition", &ClamEvent::specialDropPosition);
    type.Field("minDrop", &ClamEvent::minDrop).AtLeast(0);
    type.Field("maxDrop", &ClamEvent::maxDrop).AtLeast(0);
    type.Field("force", &ClamEvent::force).AtLeast(0);
    type.Field("punishChance", &ClamEvent::punishChance);
    type.Field("rumbleSFX", &ClamEvent::rumbleSFX);
    type.Field("startSFX", &ClamEvent::startSFX);
    type.Field("openingSFX", &ClamEvent::openingSFX);
    type.Field("mineSFX", &ClamEvent::mineSFX);
    type.Field("specialDropSFX", &ClamEvent::specialDropSFX);
    type.Field("music", &ClamEvent::music);
    type.Field("onClamOpen", &ClamEvent::onClamOpen);
    type.Field("onClamStopped", &ClamEvent::onClamStopped);
    type.Operation("OpenClam", &ClamEvent::OpenClam);
    type.Operation("StartClamEffect", &ClamEvent::StartClamEffect);
    type.Operation("StopClamEffect", &ClamEvent::StopClamEffect);
}

void ClamEvent::Validate() const {
    animator->ExpectBool("IsClosed");
    animator->ExpectTrigger("OpenClam");
    Expect(!clamRewards.empty(), "at least one reward");
    Expect(HaveBodies(clamRewards) && HaveBodies(clamPunish), "rewards and punishments with a RigidBody");
    Expect(!specialDrop || specialDropPosition, "a specialDropPosition for the specialDrop");
}

void ClamEvent::OpenClam() {
    RewardManager::Instance().InitRewards();
    SoundManager::PlayRandomSfx(rumbleSFX);
    StartRoutine(Shower());
}

// The order matters to the listeners: onClamOpen is raised before the rumble second passes and
// before anything is released, and onClamStopped only after the last wait.
Routine ClamEvent::Shower() {
    animator->SetBool("IsClosed", false);
    animator->SetTrigger("OpenClam");
    onClamOpen.Raise();
    co_await Wait(kRumbleSeconds);

    StartClamEffect();
    releasedBubbles.clear();
    // The upper bound is left out, so 15 and 20 give 15 to 19 drops. With half a second after
    // each, 15 drops take 7.5 seconds.
    for (int left = Random::Game().Int(minDrop, maxDrop); left > 0; --left) {
        Drop();
        co_await Wait(kDropInterval);
    }
    if (specialDrop) co_await DropSpecial();
    StopClamEffect();
}

void ClamEvent::StartClamEffect() const {
    SoundManager::PlayRandomSfx(startSFX);
    CameraFollow::ShakeMain(CameraShake::Light);
    ps->Play();
}

void ClamEvent::StopClamEffect() const {
    ps->Stop();
    animator->SetBool("IsClosed", true);
    onClamStopped.Raise();
}

// With a punishChance of 20, rolls of 21 to 99 give a reward, which is 79 in 100. If the roll
// calls for a punishment and clamPunish is empty, nothing comes out, but Shower still counts the
// drop and waits for it.
void ClamEvent::Drop() {
    if (Random::Game().Percent() > punishChance) {
        SceneObject& reward = Release(*Random::Game().Pick(clamRewards));
        reward.Get<RigidBody>().AddImpulse(RandomImpulse());
        SoundManager::PlayRandomSfx(openingSFX);
        releasedBubbles.emplace_back(reward);
    } else if (!clamPunish.empty()) {
        SceneObject& punishment = Release(*Random::Game().Pick(clamPunish));
        RigidBody& body = punishment.Get<RigidBody>();
        // Scaled by mass so that heavy and light punishments leave at the same speed. Rewards get
        // the bare impulse, so a heavier one leaves more slowly.
        body.AddImpulse(RandomImpulse() * body.Mass());
        SoundManager::PlayRandomSfx(mineSFX);
        releasedMines.emplace_back(punishment);
    }
}

Routine ClamEvent::DropSpecial() {
    SoundManager::PlayRandomSfx(openingSFX);
    releasedBubbles.emplace_back(Release(*specialDrop));
    Tween::Move(releasedBubbles.back(), specialDropPosition->Position(), kDropInterval).InGameTime().Then(this, [this] {
        SoundManager::PlayRandomSfx(specialDropSFX);
    });
    // As long as the move itself, so that the shell does not start to close before the item has
    // had time to arrive.
    co_await Wait(kDropInterval);
}

SceneObject& ClamEvent::Release(const SceneObject& item) const {
    return item.Instantiate(spawnPosition->Position(), spawnPosition->Rotation());
}

// Sideways to either side, but y is kept positive. With a force of 4, x lies between -4 and 4 and
// y between 2 and 6.
Vec2 ClamEvent::RandomImpulse() const {
    return Vec2{Random::Game().Float(-1, 1), Random::Game().Float(0.5f, 1.5f)} * force;
}

}  // namespace kelvarra
