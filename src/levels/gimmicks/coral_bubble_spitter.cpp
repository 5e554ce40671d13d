/*
 * Keeps one loop running while the component is enabled, which takes a bubble from the level's
 * pool, launches it from a random spawn point and waits. OnStart begins the loop the first time
 * and OnEnable each later time, while disabling stops it.
 */
#include "levels/gimmicks/coral_bubble_spitter.h"

#include "core/sound/sound_manager.h"
#include "engine/data/schema.h"
#include "engine/physics/rigid_body.h"
#include "engine/random.h"
#include "levels/effects/object_pooler.h"
#include "levels/level_manager.h"

namespace kelvarra {

namespace {

constexpr float kSwellSeconds = 1;
constexpr float kPunch = 0.3f;
constexpr float kPunchSeconds = 0.3f;

}  // namespace

KV_REGISTER(CoralBubbleSpitter, Component);

void CoralBubbleSpitter::Describe(Schema<CoralBubbleSpitter>& type) {
    type.Field("_bubblePrefab", &CoralBubbleSpitter::_bubblePrefab).Required();
    type.Field("_spawnPoints", &CoralBubbleSpitter::_spawnPoints);
    // Must stay above zero, as this wait is all that paces the endless loop.
    type.Field("_timeBetweenSpawns", &CoralBubbleSpitter::_timeBetweenSpawns).Above(0);
    type.Field("_size", &CoralBubbleSpitter::_size).Above(0);
    type.Field("_force", &CoralBubbleSpitter::_force).AtLeast(0);
    type.Field("_bubbleSound", &CoralBubbleSpitter::_bubbleSound);
    type.Field("_audioSource", &CoralBubbleSpitter::_audioSource);
}

void CoralBubbleSpitter::Validate() const {
    Expect(!_spawnPoints.empty(), "at least one of _spawnPoints");
    // Spit gets the body without asking whether there is one.
    Expect(static_cast<bool>(_bubblePrefab->Find<RigidBody>()), "a _bubblePrefab with a RigidBody");
}

// Not as it is first enabled: the level's pools may not be there yet.
void CoralBubbleSpitter::OnStart() {
    // From now on OnEnable may start the loop; before this it does nothing, so the first enabling
    // does not lead to two loops.
    _isLoaded = true;
    StartRoutine(KeepSpitting());
}

void CoralBubbleSpitter::OnEnable() {
    if (_isLoaded) StartRoutine(KeepSpitting());
}

Routine CoralBubbleSpitter::KeepSpitting() {
    while (true) {
        // Without a bubble it skips this turn and tries again after the wait.
        if (const auto bubble = TakeBubble()) Spit(*bubble);
        co_await Wait(_timeBetweenSpawns);
    }
}

Ref<SceneObject> CoralBubbleSpitter::TakeBubble() const {
    const auto level = LevelManager::Instance;
    if (!level) return nullptr;
    return ObjectPooler::CreatePool(*_bubblePrefab, _bubblePrefab->Name(), level->Object(), true)->GetPooledObject();
}

void CoralBubbleSpitter::Spit(SceneObject& bubble) {
    bubble.SetPosition(Random::Game().Pick(_spawnPoints)->Position());
    Tween::PunchScale(*this, kPunch, kPunchSeconds);
    SoundManager::PlayRandomSfx(_audioSource, _bubbleSound);

    // Mass follows scale, so it is pushed at its full size and only then shrunk to swell.
    bubble.SetLocalScale(_size);
    bubble.SetActive(true);
    // With a force of 20 the impulse is 20 up and between -20 and 20 sideways, so at most 45
    // degrees off the vertical.
    bubble.Get<RigidBody>().AddImpulse(Vec2(Random::Game().Float(-1, 1), 1) * _force);
    bubble.SetLocalScale(0);
    Tween::Scale(bubble, _size, kSwellSeconds).Eased(Ease::OutBounce).InGameTime();
}

}  // namespace kelvarra
