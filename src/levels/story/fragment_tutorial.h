#pragma once

#include <vector>

#include "engine/audio/clip.h"
#include "engine/scene/component.h"

namespace kelvarra {

class Animator;
class CameraFollow;

/// Shows the player where the fragments go when their seal breaks.
class FragmentTutorial : public Component {
public:
    /// The main camera's unless it is set.
    Ref<CameraFollow> cam;
    std::vector<Ref<SceneObject>> fragments;
    Ref<Animator> animator;
    Clip sfx;

    /// Only the first call counts.
    void SplitFragments();

    static void Describe(Schema<FragmentTutorial>& type);

private:
    void Validate() const override;
    void OnStart() override;

    bool isTriggered = false;
};

}  // namespace kelvarra
