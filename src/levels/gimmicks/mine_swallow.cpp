/*
 * Takes over a mine that enters the trigger: physics lets go of it, a tween shrinks it, and
 * SlideDown draws it to the mouth. The event is raised on entry, the sound only once the mine has
 * shrunk.
 */
#include "levels/gimmicks/mine_swallow.h"

#include "core/sound/sound_manager.h"
#include "creatures/hazards/mine_life.h"
#include "engine/physics/physics.h"

namespace kelvarra {

namespace {

constexpr float kShrinkSeconds = 0.3f;
constexpr float kStepLength = 0.1f;
constexpr float kStepSeconds = 0.1f;

Routine SlideDown(Ref<SceneObject> mine, Ref<SceneObject> mouth) {
    // Keeps running after the mine arrives, which holds it on a mouth that moves. A step of 0.1
    // every 0.1 seconds covers a distance of 0.5 in five steps.
    while (mouth) {
        mine->SetPosition(Approach(mine->Position(), mouth->Position(), kStepLength));
        co_await Wait(kStepSeconds);
    }
}

}  // namespace

KV_REGISTER(MineSwallow, Component);

void MineSwallow::Describe(Schema<MineSwallow>& type) {
    type.Field("swallowSFX", &MineSwallow::swallowSFX);
    type.Field("OnSwallowed", &MineSwallow::OnSwallowed);
}

void MineSwallow::OnTriggerEnter(Collider& other) {
    const auto mine = other.Find<MineLife>();
    // A kinematic mine is already on its way down.
    if (!mine || mine->isDestroyed || mine->body->kinematic) return;
    mine->body->Stop();
    // From here on SlideDown alone sets the position.
    mine->body->kinematic = true;
    Tween::Scale(mine, 0, kShrinkSeconds).InGameTime().Then(this, [this] { SoundManager::PlayRandomSfx(swallowSFX); });
    mine->StartRoutine(SlideDown(&mine->Object(), &Object()));
    OnSwallowed.Raise();
}

}  // namespace kelvarra
