#pragma once

#include <vector>

#include "engine/audio/clip.h"
#include "engine/scene/component.h"

namespace kelvarra {

class CameraFollow;
class EffectParticle;
class RigidBody;
class SpriteRenderer;

/// A barrier that is unlocked, and then comes loose: at once, or when it is touched.
class QuestWall : public Component {
public:
    EventList<> OnQuestWallOpened;
    /// Kinematic until the wall opens.
    Ref<RigidBody> body;
    Clip iconSFX;
    Clip crumbleSFX;
    /// Activated as it opens.
    Ref<SceneObject> openEffects;
    /// The main camera's, unless given.
    Ref<CameraFollow> cam;
    /// What opens it by touch, once it is unlocked.
    LayerMask collisionLayer;
    bool isLocked = true;
    bool cameraFocusOnComplete = true;
    bool playEffect = true;
    bool openOnUnlock = true;
    bool doorOpen = false;
    bool destroyWall = false;
    float timeUntilDestroyed = 5;
    Ref<EffectParticle> destroyEffect;
    /// Its icons, which light up in `activatedColor`.
    std::vector<Ref<SpriteRenderer>> spriteRenderers;
    Color activatedColor;

    void UnlockQuestWall();
    /// Locked or not, but only once, and only while its object is active.
    void OpenQuestWall();
    /// Shows the wall for a moment, during which the player's fish cannot be hurt.
    void CameraFocus();
    /// Keeps the fish safe for that moment, then gives it the camera back; it does so too if the wall goes first.
    Routine FocusBack();
    void ColorizeIcon();
    Routine DestroyWall();

    static void Describe(Schema<QuestWall>& type);

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

    RoutineHandle focus_;
};

}  // namespace kelvarra
