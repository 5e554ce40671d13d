#pragma once

#include <vector>

#include "engine/audio/clip.h"
#include "engine/scene/component.h"

namespace kelvarra {

class AudioSource;

/// A coral that keeps spitting pooled bubbles upwards.
class CoralBubbleSpitter : public Component {
public:
    static void Describe(Schema<CoralBubbleSpitter>& type);

private:
    void Validate() const override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }

    Routine KeepSpitting();
    Ref<SceneObject> TakeBubble() const;
    void Spit(SceneObject& bubble);

    Ref<SceneObject> _bubblePrefab;
    std::vector<Ref<SceneObject>> _spawnPoints;
    float _timeBetweenSpawns = 0.5f;
    /// The scale to which a bubble swells.
    float _size = 4;
    /// The impulse upwards, and the most to either side.
    float _force = 20;
    Clip _bubbleSound;
    Ref<AudioSource> _audioSource;
    bool _isLoaded = false;
};

}  // namespace kelvarra
