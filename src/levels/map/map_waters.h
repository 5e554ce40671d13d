#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace kelvarra {

class Renderer;
class WaterName;

/// Shows, of the backdrops below it, the one whose water the camera is in, and fades from one to the next. They are
/// listed from left to right, and each stands where its water begins.
class MapWaters : public Component {
public:
    float fadeSeconds = 0.7f;
    /// The waters' names, in the order of the backdrops; each shows while its water does.
    std::vector<Ref<WaterName>> names;

    static void Describe(Schema<MapWaters>& type);

private:
    struct Layer {
        Ref<Renderer> renderer;
        float fullAlpha;
    };

    struct Backdrop {
        Ref<SceneObject> object;
        std::vector<Layer> layers;
        float presence = 0;
    };

    void Validate() const override;
    void OnStart() override;
    void OnLateUpdate() override;

    const Backdrop& Current() const;
    static void Show(const Backdrop& backdrop, bool isHindmost);
    void ShowName(size_t shown) const;

    std::vector<Backdrop> backdrops_;
};

}  // namespace kelvarra
