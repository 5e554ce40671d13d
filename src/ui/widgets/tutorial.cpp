/*
 * Lets a cutscene timeline wait for the player. PauseTimeline counts how often it is enabled and
 * compares that with the state that Continue advances, pausing the timeline if the player is not
 * ahead. Continue then resumes it.
 */
#include "ui/widgets/tutorial.h"

#include "engine/animation/timeline.h"
#include "engine/data/schema.h"
#include "engine/graphics/camera_follow.h"
#include "player/player.h"

namespace kelvarra {
namespace {

/// Before this, being enabled is only the scene's waking.
constexpr float kEarliestPause = 0.1f;

}  // namespace

KV_REGISTER(Tutorial, Component);
KV_REGISTER(PauseTimeline, Component);

void Tutorial::Describe(Schema<Tutorial>& type) {
    type.Field("playableDirector", &Tutorial::playableDirector).Required();
    type.Field("pauseTimeline", &Tutorial::pauseTimeline);
    type.Field("OnContinue", &Tutorial::OnContinue);
    type.Field("state", &Tutorial::state);
    type.Operation("Continue", &Tutorial::Continue);
    type.Operation("RemoveCamera", &Tutorial::RemoveCamera);
}

void Tutorial::Continue() {
    // Advances even while the timeline plays, so a step done early is remembered for the
    // comparison in PauseTimeline.
    state = static_cast<TutorialState>(static_cast<int>(state) + 1);
    if (playableDirector->IsPlaying()) return;
    playableDirector->Resume();
    OnContinue.Raise();
}

void Tutorial::RemoveCamera() {
    CameraFollow::Main()->Follow(Player::currentPlayer->Object());
}

void PauseTimeline::Describe(Schema<PauseTimeline>& type) {
    type.Field("timelineProgress", &PauseTimeline::timelineProgress);
    type.Field("playableDirector", &PauseTimeline::playableDirector).Required();
    type.Field("tutorial", &PauseTimeline::tutorial).Required();
    type.Operation("Pause", &PauseTimeline::Pause);
}

void PauseTimeline::OnEnable() {
    // Counted before the time is checked, so being enabled at the scene's waking counts too.
    ++timelineProgress;
    // With the state at Quest, which is 2, a count of 1 lets the timeline run on and a count of 2
    // pauses it.
    const bool isStepOpen = timelineProgress >= static_cast<int>(tutorial->state);
    if (playableDirector->CurrentTime() > kEarliestPause && isStepOpen) Pause();
}

void PauseTimeline::Pause() {
    playableDirector->Pause();
}

}  // namespace kelvarra
