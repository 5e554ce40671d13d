#pragma once

#include <string>

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace kelvarra {

class Image;
class Label;
class Toggle;

/// One switch of the settings page, which shows and writes one stored setting.
class SettingGUI : public Component {
public:
    std::string prefKey;
    Ref<Toggle> toggle;
    Sprite onSprite;
    Sprite offSprite;
    Ref<Image> icon;
    /// Shows `onText` or `offText` in place of a picture.
    bool textToggle = false;
    Ref<Label> toggleText;
    std::string onText;
    std::string offText;
    /// The mirrored-controls switch, whose picture turns round.
    bool isJoystick = false;
    Ref<SceneObject> joystickToggleTransform;

    void ToggleMusic(bool isActive);
    void ToggleSFX(bool isActive);
    void ToggleLevels(bool isActive);
    void ToggleJoystick(bool isActive);
    void ToggleFPS(bool isActive);
    void SetToggle(bool isActive);

    static void Describe(Schema<SettingGUI>& type);

private:
    void OnStart() override;
};

}  // namespace kelvarra
