#pragma once

#include "core/values/min_max_range.h"
#include "engine/scene/component.h"

namespace kelvarra {

class AudioSource;
class EffectParticle;
class ParticleEmitter;

/// A vent or a current. It warns, blasts, pushes the bodies in a cone about its up axis for a while, and rests.
class ForceManipulator : public Component {
public:
    /// Each pulse adds half of this to a body's speed.
    MinMaxRange force;
    /// Half the cone's width, in degrees.
    float angle = 0;
    float radius = 0;
    bool forceInwards = false;
    LayerMask targetMasks;
    /// What shelters a body from it.
    LayerMask platformMasks;

    /// Before the first cycle only.
    float delay = 0;
    /// There is no warning without `preBlastPs`.
    float warningDuration = 2;
    float pressureDuration = 0;
    float forcePulseInterval = 0;
    float cooldown = 0;
    /// In data, whether it starts by itself whenever it is enabled.
    bool isActive = true;
    bool blastOnce = false;

    /// Trickles in the warning and gushes in the blast, when a particle covers `radius` in a second.
    Ref<ParticleEmitter> preBlastPs;
    Ref<EffectParticle> blastEffect;
    /// Where `blastEffect` shows; the vent itself unless it is set.
    Ref<SceneObject> effectSfx;
    Ref<AudioSource> blastSource;
    EventList<> OnWarning;
    EventList<> OnBlast;

    /// Starts its cycles anew.
    void Activate();
    void Deactivate();
    void BlastOnce();
    void SetVolume(int value);
    Vec2 DirFromAngle(float angleInDegrees, bool angleIsGlobal) const;

    static void Describe(Schema<ForceManipulator>& type);

private:
    void Validate() const override;
    void OnWake() override { _startActive = isActive; }
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }

    void StartCycles(bool repeat);
    Routine Cycles(bool repeat);
    Routine WarnAndBlast();
    void ShowBlast();
    void SetFlow(float shareOfSpeed, float ratePerForce) const;
    void PushTargets() const;
    bool Reaches(Vec2 point) const;

    bool _startActive = true;
};

}  // namespace kelvarra
