#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace kelvarra {

class CutsceneActivitionEvent;
class SpriteMesh;
class Timeline;

/// Runs the opening cutscene of a level: offers to skip it once it has been seen, and hands the level to the player.
class CutsceneController : public Component {
public:
    Ref<Timeline> timeline;
    Ref<CutsceneActivitionEvent> cutsceneActivations;
    Ref<SceneObject> skipCanvas;
    /// Where a skip lands: just before the signals that hand the level over.
    float skipTime = 0;
    /// Guidance for a new player, shown at the hand-over.
    Ref<SceneObject> trackCanvas;
    bool showTrack = false;

    // In hard mode the meshes take the colour and the object shows.
    std::vector<Ref<SpriteMesh>> spriteMeshInstances;
    Color hmColor;
    Ref<SceneObject> hmObject;

    static bool SkipAvailable();
    void FocusPlayerCamera() const;
    static void ShowPlayerInterface();
    void SkipToEnd() const;
    /// Eases the main camera to a field of view.
    static void Zoom(float fieldOfView, float seconds);

    static void Describe(Schema<CutsceneController>& type);

private:
    void OnStart() override;
};

}  // namespace kelvarra
