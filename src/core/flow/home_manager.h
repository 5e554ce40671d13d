#pragma once

#include "engine/audio/clip.h"
#include "engine/scene/component.h"

namespace kelvarra {

class Renderer;

/// Opens the home scene, and dresses it for the difficulty.
class HomeManager : public Component {
public:
    Clip _backgroundMusic;
    Clip _backgroundMusicHM;
    /// Shown only in hard mode.
    Ref<SceneObject> _hardModeObject;
    /// What takes the two colours. Without it they go to the camera's background, which the water follows.
    Ref<Renderer> _cameraBackgroundRenderer;
    Color _cameraColorHM;
    Color _cameraColorDefault;

    void SetDifficultyTheme();

    static void Describe(Schema<HomeManager>& type);

private:
    void OnWake() override;
    void OnStart() override;

    Routine Open();
};

}  // namespace kelvarra
