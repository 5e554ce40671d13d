#pragma once

#include "engine/animation/tween.h"
#include "engine/audio/clip.h"
#include "engine/scene/component.h"

namespace kelvarra {

class Image;
class Label;
class Player;

/// The size level of the current fish, and how near it is to the next.
class SizeGUI : public Component {
public:
    Ref<Label> sizeText;
    Ref<Image> sizeFill;
    Ref<Image> sizeIcon;
    Clip sizeToSmallSFX;
    /// The meter has just complained of a bite that was too ambitious.
    EventList<> OnTooSmall;

    static void Describe(Schema<SizeGUI>& type);

private:
    void OnEnable() override;
    void OnStart() override;

    void UpdateFillIcon(Player& player);
    void LevelUpEffect(Player& player);
    void SizeToSmall();
    void FillTo(float fraction) const;

    Tween textPulse_;
    Tween iconEffect_;
};

}  // namespace kelvarra
