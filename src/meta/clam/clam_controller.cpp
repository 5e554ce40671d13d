/*
 * Runs a play of the clam and its tutorial. OpenClam or StartTutorial resets the state and starts
 * a routine that opens the shell, releases bubbles and mines one after another and closes it
 * again. The static events of RewardBubble come back into CheckBubbles and CheckRewards: the first
 * counts down what floats and ends a play at zero, the second counts what was collected towards
 * the tutorial's goal. The clock's OnTimeOut is the other way into EndClamReward. The bubbles read
 * hasEnded too, and stop paying once it is true.
 */
#include "meta/clam/clam_controller.h"

#include <fmt/format.h>

#include "core/flow/panels.h"
#include "core/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/data/schema.h"
#include "engine/engine.h"
#include "engine/graphics/camera_follow.h"
#include "engine/graphics/particles/particle_emitter.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/rigid_body.h"
#include "engine/random.h"
#include "engine/ui/label.h"
#include "meta/achievements/achievement.h"
#include "meta/achievements/achievement_manager.h"
#include "meta/clam/clam_timer_clock.h"
#include "meta/clam/reward_bubble.h"
#include "meta/rewards/clam_reward.h"
#include "meta/rewards/reward_manager.h"
#include "ui/widgets/introduction_tutorial.h"

namespace kelvarra {
namespace {

constexpr float kOpenSeconds = 1;
constexpr float kReleaseGap = 0.1f;
constexpr float kTintSeconds = 0.3f;
// Sideways launch speed as a multiple of `force`: with a force of 2 a spawn leaves at -10 to 10
// across and 2 up.
constexpr float kLaunchSpread = 5;
constexpr float kSettleSeconds = 1;
// The tutorial's first batch, a mine and five bubbles, lifts the counter to 6, so the next one
// waits until two bubbles have popped and it reads 4.
constexpr int kTutorialRefill = 5;
constexpr int kTutorialBubbles = 5;
constexpr float kCounterPunch = 0.2f;
constexpr float kCounterPunchSeconds = 0.3f;
constexpr int kCounterVibrato = 3;

/// Pops every object of the list that is still afloat, paying nothing.
template <typename Kind>
void PopLeft(std::vector<Ref<SceneObject>>& released) {
    for (const Ref<SceneObject>& each : released) {
        // Objects that popped earlier in the play are still listed, so an entry may be gone or
        // inactive by now.
        if (!each || !each->IsActive()) continue;
        if (const Ref<Kind> bubble = each->Find<Kind>()) bubble->BubblePopEffect();
    }
    released.clear();
}

}  // namespace

KV_REGISTER(ClamController, Component);

void ClamController::Describe(Schema<ClamController>& type) {
    type.Field("bubblePrefab", &ClamController::bubblePrefab).Required();
    type.Field("minePrefab", &ClamController::minePrefab).Required();
    type.Field("minBubbles", &ClamController::minBubbles).AtLeast(1);
    type.Field("maxBubbles", &ClamController::maxBubbles).AtLeast(2);
    type.Field("force", &ClamController::force).AtLeast(0);
    type.Field("bubbleTime", &ClamController::bubbleTime).Above(0);
    type.Field("mineChance", &ClamController::mineChance).Between(0, 100);
    type.Field("spawnTransform", &ClamController::spawnTransform).Required();
    type.Field("animator", &ClamController::animator).Required();
    type.Field("rumbleSFX", &ClamController::rumbleSFX);
    type.Field("startSFX", &ClamController::startSFX);
    type.Field("openingSFX", &ClamController::openingSFX);
    type.Field("summarySFX", &ClamController::summarySFX);
    type.Field("clamMusic", &ClamController::clamMusic);
    type.Field("mineSFX", &ClamController::mineSFX);
    type.Field("particles", &ClamController::particles);
    type.Field("background", &ClamController::background).Required();
    type.Field("backgroundGlow", &ClamController::backgroundGlow).Required();
    type.Field("defaultColor", &ClamController::defaultColor);
    type.Field("openColor", &ClamController::openColor);
    type.Field("clamOpener", &ClamController::clamOpener);
    type.Field("tutorial", &ClamController::tutorial);
    type.Field("untilComplete", &ClamController::untilComplete).AtLeast(1);
    type.Field("tutorialCounter", &ClamController::tutorialCounter);
    type.Field("tutorialBubbles", &ClamController::tutorialBubbles);
    type.Field("tutorialEndReward", &ClamController::tutorialEndReward);
    type.Field("topWall", &ClamController::topWall);
    type.Field("tutorialBubble", &ClamController::tutorialBubble);
    type.Operation("OpenClam", &ClamController::OpenClam);
    type.Operation("StartTutorial", &ClamController::StartTutorial);
    type.Operation("SpawnBubbles", &ClamController::SpawnBubbles);
    type.Operation("ClaimTutorialReward", &ClamController::ClaimTutorialReward);
    type.Operation("EndClamReward", &ClamController::EndClamReward);
    type.Operation("StartClamEffect", &ClamController::StartClamEffect);
    type.Operation("StopClamEffect", &ClamController::StopClamEffect);
    // A static outlives the component, hence its registration here besides the zeroing at the
    // start of both release routines.
    Engine::ResetWithGame(bubbleCounter);
}

void ClamController::Validate() const {
    // With 5 and 10 a play releases 5 to 9 objects; equal limits would leave no number to draw.
    Expect(minBubbles < maxBubbles, "fewer minBubbles than maxBubbles, which is left out of the draw");
}

void ClamController::OnStart() {
    ClamTimerClock::OnTimeOut.Subscribe(this, &ClamController::EndClamReward);
    // A collected bubble raises OnBubblePop before OnBubbleReward, so the counter is already
    // lowered when CheckRewards runs.
    RewardBubble::OnBubblePop.Subscribe(this, &ClamController::CheckBubbles);
    RewardBubble::OnBubbleReward.Subscribe(this, &ClamController::CheckRewards);
}

bool ClamController::TutorialRunning() const {
    return tutorial && tutorial->isActive;
}

void ClamController::OpenClam() {
    // Comes before SpawnRoutine, which asks the manager for a reward for each bubble.
    RewardManager::Instance().InitRewards();
    SoundManager::PlayRandomSfx(rumbleSFX);
    hasEnded = false;
    if (clamOpener) clamOpener->UpdateAchievement(1, true);
    panels::Hide(panels::kMainMenu, {"Stats", "Clam Stats", "Clam Reward", "HomeNavigation"});
    SoundManager::Instance().PlayMusic(clamMusic, true);
    StartRoutine(SpawnRoutine());
    // Starts the clock and empties the summary's rows. The time runs from here, so the opening
    // counts: of 20 seconds about 19 are left when the first spawn comes out.
    OnClamOpened.Raise(bubbleTime);
}

void ClamController::StartTutorial() {
    hasEnded = false;
    tutorialEnded_ = false;
    tutorialRewardClaimed_ = false;
    bubblesPopped = 0;
    panels::Hide(panels::kMainMenu, {"Stats", "Clam Stats"});
    SoundManager::Instance().PlayMusic(clamMusic, true);
    StartRoutine(TutorialRoutine());
}

void ClamController::SpawnBubbles() {
    // Leaves hasEnded and bubblesPopped as they are; OpenClam and StartTutorial are the ones that
    // reset them.
    StartRoutine(TutorialRunning() ? TutorialRoutine() : SpawnRoutine());
}

// Callers await this, so nothing is released until the shell has had its second to open.
// StopClamEffect sets IsClosed back to true, which is why it is cleared again for each opening.
Routine ClamController::Open() {
    animator->SetBool("IsClosed", false);
    animator->SetTrigger("OpenClam");
    co_await Wait(kOpenSeconds);
    StartClamEffect();
}

SceneObject& ClamController::Release(const SceneObject& prefab, Clip sound) {
    SceneObject& spawned = prefab.Instantiate(spawnTransform->Position(), spawnTransform->Rotation(), &*spawnTransform);
    // Scaled by the mass, which is tiny while the spawn is still swelling, so that `force` is a speed.
    if (const Ref<RigidBody> body = spawned.Find<RigidBody>())
        body->AddImpulse(Vec2(Random::Game().Float(-kLaunchSpread, kLaunchSpread) * force, force) * body->Mass());
    SoundManager::PlayRandomSfx(sound);
    return spawned;
}

Routine ClamController::SpawnRoutine() {
    co_await Open();
    releasedBubbles.clear();
    bubbleCounter = 0;
    const int count = Random::Game().Int(minBubbles, maxBubbles);
    for (int i = 0; i < count; ++i) {
        // With a mineChance of 10, draws of 0 to 10 release a mine and 11 to 99 a bubble. Mines
        // stay out of bubbleCounter here, so a play can end while some still float.
        if (mineChance < static_cast<float>(Random::Game().Percent())) {
            SceneObject& bubble = Release(*bubblePrefab, openingSFX);
            releasedBubbles.emplace_back(bubble);
            bubble.Get<RewardBubble>().SetReward(RewardManager::Instance().GetClamRewardByChance());
            ++bubbleCounter;
        } else {
            releasedMines.emplace_back(Release(*minePrefab, mineSFX));
        }
        co_await Wait(kReleaseGap);
    }
    StopClamEffect();
}

Routine ClamController::TutorialRoutine() {
    if (topWall) topWall->SetActive(true);
    releasedBubbles.clear();
    bubbleCounter = 0;
    // CheckRewards stops this routine from outside once the goal is met, which can happen in the
    // middle of a batch.
    while (bubblesPopped < untilComplete) {
        if (bubbleCounter >= kTutorialRefill) {
            co_await Wait(kReleaseGap);
            continue;
        }
        co_await Open();
        releasedMines.emplace_back(Release(*minePrefab, mineSFX));
        ++bubbleCounter;
        co_await Wait(kReleaseGap);
        for (int i = 0; i < kTutorialBubbles; ++i) {
            SceneObject& bubble = Release(*tutorialBubble, openingSFX);
            releasedBubbles.emplace_back(bubble);
            bubble.Get<RewardBubble>().SetReward(tutorialBubbles);
            ++bubbleCounter;
            co_await Wait(kReleaseGap);
        }
        StopClamEffect();
        co_await Wait(kReleaseGap);
    }
}

void ClamController::StartClamEffect() {
    SoundManager::PlayRandomSfx(startSFX);
    Tween::Tint(*background, openColor, kTintSeconds);
    Tween::Tint(*backgroundGlow, openColor, kTintSeconds);
    CameraFollow::ShakeMain(CameraShake::Light);
    if (particles) particles->Play();
}

void ClamController::StopClamEffect() {
    Tween::Tint(*background, defaultColor, kTintSeconds);
    Tween::Tint(*backgroundGlow, defaultColor, kTintSeconds);
    if (particles) particles->Stop();
    animator->SetBool("IsClosed", true);
}

void ClamController::CheckBubbles(RewardBubble&) {
    --bubbleCounter;
    // The tutorial refills the clam instead of ending.
    if (bubbleCounter <= 0 && !TutorialRunning() && !hasEnded) EndClamReward();
}

// The last pop and the clock both lead here, often one after the other: OnClamRewardEnded stops
// the clock, which still raises OnTimeOut on its way out. hasEnded lets only the first call start
// EndRoutine, and it is set beforehand so that the pops made while clearing do not end the play
// again.
void ClamController::EndClamReward() {
    if (!hasEnded) {
        hasEnded = true;
        StartRoutine(EndRoutine());
    }
    OnClamRewardEnded.Raise();
    AchievementManager::Instance().UpdateProgress();
}

void ClamController::ClearReleased() {
    if (particles) particles->Stop();
    PopLeft<RewardBubble>(releasedBubbles);
    PopLeft<MineBubble>(releasedMines);
}

Routine ClamController::EndRoutine() {
    ClearReleased();
    co_await Wait(kSettleSeconds);
    panels::Show(panels::kMainMenu, {"Stats", "HomeNavigation", "Clam Stats"});
    SoundManager::PlayRandomSfx(summarySFX);
}

void ClamController::CheckRewards(RewardBubble&) {
    // Once the goal is met, tutorialEnded_ keeps a late touch from starting the ending twice.
    if (!TutorialRunning() || tutorialEnded_) return;
    ++bubblesPopped;
    if (tutorialCounter) {
        tutorialCounter->SetText(fmt::format("{}/{}", bubblesPopped, untilComplete));
        Tween::PunchScale(tutorialCounter, kCounterPunch, kCounterPunchSeconds, kCounterVibrato, 1);
    }
    if (bubblesPopped < untilComplete) return;
    // Has to precede the start of TutorialEnd, which it would stop as well. The release routine
    // may be cut off before its own StopClamEffect, hence the call here.
    StopAllRoutines();
    StopClamEffect();
    tutorialEnded_ = true;
    StartRoutine(TutorialEnd());
}

Routine ClamController::TutorialEnd() {
    if (topWall) topWall->SetActive(false);
    ClearReleased();
    co_await Wait(kSettleSeconds);
    // Set before PlayNext: should that step end the tutorial, CheckBubbles would otherwise take a
    // late pop for the end of an ordinary play.
    hasEnded = true;
    tutorial->PlayNext();
}

void ClamController::ClaimTutorialReward() {
    // The gift is given once, at the end of the tutorial's play.
    if (!tutorialEndReward || !tutorialEnded_ || tutorialRewardClaimed_) return;
    // Marked before the reward is handed out, so that a call made meanwhile gives nothing.
    // StartTutorial clears the mark.
    tutorialRewardClaimed_ = true;
    tutorialEndReward->GetReward(Object());
    SoundManager::PlayRandomSfx(tutorialEndReward->popSFX);
}

}  // namespace kelvarra
