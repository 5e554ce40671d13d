#pragma once

#include <vector>

#include "engine/graphics/material.h"
#include "engine/scene/component.h"

namespace kelvarra {

class SpriteMesh;

/// The damage flash: for a moment, every mesh of its object and below shows in another material, and flickers in it
/// for the rest of a longer blink.
class HurtlumeScript : public Component {
public:
    Material _damageMaterial = Material::Flash;

    /// Takes the place of a blink that is running.
    void Blink(float waitSeconds, float blinkSeconds);
    /// Holds the flash until `StopBlinking`.
    void StartBlink();
    void StopBlinking();

    static void Describe(Schema<HurtlumeScript>& type);

private:
    struct Skin {
        Ref<SpriteMesh> mesh;
        Material material;
    };

    void OnStart() override;
    void OnDisable() override { ShowFlash(false); }

    Routine Blinking(float waitSeconds, float blinkSeconds);
    void ShowFlash(bool shown);

    std::vector<Skin> _defaultMaterials;
    bool keepBlinking = false;
    RoutineHandle blink_;
};

}  // namespace kelvarra
