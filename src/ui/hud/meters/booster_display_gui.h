#pragma once

#include "engine/scene/component.h"

namespace kelvarra {

/// Shows the boosters with which the current fish started the level.
class BoosterDisplayGUI : public Component {
public:
    Ref<SceneObject> lifeImage;
    Ref<SceneObject> attackImage;
    Ref<SceneObject> speedImage;

    static void Describe(Schema<BoosterDisplayGUI>& type);

private:
    void OnWake() override;
    void OnEnable() override { ShowBoosters(); }
    void ShowBoosters();
};

}  // namespace kelvarra
