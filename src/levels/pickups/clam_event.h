#pragma once

#include <vector>

#include "engine/audio/clip.h"
#include "engine/scene/component.h"

namespace kelvarra {

class Animator;
class ParticleEmitter;

/// A giant clam that, once opened, spits out a shower of rewards with the odd punishment among them.
class ClamEvent : public Component {
public:
    Ref<Animator> animator;
    Ref<ParticleEmitter> ps;
    Ref<SceneObject> spawnPosition;

    // Templates, each with a rigid body.
    std::vector<Ref<SceneObject>> clamRewards;
    std::vector<Ref<SceneObject>> clamPunish;
    /// A template that comes last, if there is one, and where it floats to.
    Ref<SceneObject> specialDrop;
    Ref<SceneObject> specialDropPosition;

    int minDrop = 15;
    /// One more than the most that it throws.
    int maxDrop = 20;
    float force = 0;
    /// A roll from 0 to 99 that is no higher is a punishment.
    float punishChance = 20;

    Clip rumbleSFX;
    Clip startSFX;
    Clip openingSFX;
    Clip mineSFX;
    Clip specialDropSFX;
    Clip music;

    EventList<> onClamOpen;
    EventList<> onClamStopped;

    /// The rewards of the last opening.
    std::vector<Ref<SceneObject>> releasedBubbles;
    /// The punishments of all openings.
    std::vector<Ref<SceneObject>> releasedMines;

    void OpenClam();
    void StartClamEffect() const;
    void StopClamEffect() const;

    static void Describe(Schema<ClamEvent>& type);

private:
    void Validate() const override;

    Routine Shower();
    void Drop();
    Routine DropSpecial();
    SceneObject& Release(const SceneObject& item) const;
    Vec2 RandomImpulse() const;
};

}  // namespace kelvarra
