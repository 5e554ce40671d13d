/*
 * Declares the difficulty button and the images that follow the difficulty. The button changes the
 * setting, and the images learn of it through an event, so neither holds a reference to the other.
 */
#pragma once

#include <vector>

#include "engine/audio/clip.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace kelvarra {

class Image;
class Label;

/// Switches the map between the two difficulties.
class HardModeGUI : public Component {
public:
    Ref<Image> toggleImage;
    Sprite onSprite;
    Sprite offSprite;
    Ref<Label> label;
    std::vector<Ref<Image>> hmBackground;
    Color unlockedColor;
    Clip enabledSFX;
    Clip disabledSFX;

    void OnClick();

    static void Describe(Schema<HardModeGUI>& type);

private:
    // Drawn once at start; after that OnClick redraws it.
    void OnStart() override { Redraw(); }

    void Redraw() const;
};

/// Keeps an image dressed for the difficulty.
class HardModeImage : public Component {
public:
    Ref<Image> _targetImage;

    static void Describe(Schema<HardModeImage>& type);

private:
    // Subscribes and dresses the image at once. A subclass that overrides this must call it, or
    // the image stops following.
    void OnEnable() override;

    // Must set the full look for both values, since nothing restores the image between calls.
    virtual void Dress(bool hard) const = 0;
};

class HMImageColor : public HardModeImage {
public:
    Color _enabledColor;
    Color _defaultColor;

    static void Describe(Schema<HMImageColor>& type);

private:
    void Dress(bool hard) const override;
};

class HmImageSprite : public HardModeImage {
public:
    Sprite _enabledSprite;
    Sprite _defaultSprite;

    static void Describe(Schema<HmImageSprite>& type);

private:
    void Dress(bool hard) const override;
};

}  // namespace kelvarra
