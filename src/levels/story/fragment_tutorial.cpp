/*
 * Plays the splitting of the fragments once and lets the camera take them in before it returns to
 * the player. SplitFragments sets off the animation and sound, adds the fragments as camera
 * targets and leaves a timer to bring the camera back.
 */
#include "levels/story/fragment_tutorial.h"

#include <utility>

#include "core/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/data/schema.h"
#include "engine/graphics/camera_follow.h"
#include "player/player.h"

namespace kelvarra {

KV_REGISTER(FragmentTutorial, Component);

namespace {

constexpr float kRevealSeconds = 2;

}  // namespace

void FragmentTutorial::Describe(Schema<FragmentTutorial>& type) {
    type.Field("cam", &FragmentTutorial::cam);
    type.Field("fragments", &FragmentTutorial::fragments);
    type.Field("animator", &FragmentTutorial::animator).Required();
    type.Field("sfx", &FragmentTutorial::sfx);
    type.Operation("SplitFragments", &FragmentTutorial::SplitFragments);
}

void FragmentTutorial::Validate() const {
    // SplitFragments sets this trigger by name, so a rename in the animator has to be made in both
    // places.
    animator->ExpectTrigger("Split");
}

void FragmentTutorial::OnStart() {
    if (!cam) cam = CameraFollow::Main();
}

void FragmentTutorial::SplitFragments() {
    if (std::exchange(isTriggered, true)) return;
    animator->SetTrigger("Split");
    SoundManager::PlayRandomSfx(sfx);
    for (const Ref<SceneObject>& fragment : fragments) {
        if (fragment) cam->AddTarget(*fragment);
    }
    // The player is looked up when the 2 seconds are over, so the camera goes to whichever fish is
    // current then.
    After(kRevealSeconds, [this] { cam->Follow(Player::currentPlayer->Object()); });
}

}  // namespace kelvarra
