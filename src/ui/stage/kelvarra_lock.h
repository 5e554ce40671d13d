#pragma once

#include "engine/audio/clip.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace kelvarra {

class Animator;
class Button;
class Image;
class Label;

/// The star gate over the button of an endless mode. Opening it takes no stars, and is for good.
class KelvarraLock : public Component {
public:
    int starsRequired = 15;
    /// It guards the Deep rather than the Kelvarra mode.
    bool isDeep = false;
    Ref<Button> kelvarraButton;
    Ref<Label> starsRequiredText;
    // These two change their sprites once the player has the stars.
    Ref<Image> unlockButton;
    Ref<Image> lockIcon;
    Sprite unlockedButtonSprite;
    Sprite unlockedLockSprite;
    Clip unlockSFX;
    /// Takes the gate away on its trigger `UnlockButton`.
    Ref<Animator> animator;
    /// The mode's badges, which have nothing to tell while the gate is shut.
    Ref<SceneObject> badges;

    bool UnlockCriteria() const;
    void UnlockKelvarraClick();

    static void Describe(Schema<KelvarraLock>& type);

private:
    void Validate() const override;
    void OnStart() override;
};

}  // namespace kelvarra
