#pragma once

#include "engine/animation/tween.h"
#include "engine/audio/clip.h"
#include "engine/scene/component.h"

namespace kelvarra {

class Image;
class Player;

/// The hunger of an endless run: it falls by one a second, points feed it, and at zero the fish starves.
class HungerGUI : public Component {
public:
    float Hunger() const { return _hunger; }
    /// Up to `GameSettings::MaxHunger`.
    void SetHunger(float value);

    static void Describe(Schema<HungerGUI>& type);

private:
    void OnEnable() override;
    void OnStart() override;
    void OnLateUpdate() override;

    void OnAddedScore(int addedScore);
    void OnPlayerResurrect();
    void GrowHungrier(Player& fish);
    void Redraw();

    Ref<Image> _fill;
    Ref<Image> _icon;
    Color _full;
    Color _half;
    Color _low;
    Clip _lowSfx;

    float _hunger = 0;
    float hungerTimer = 0;
    Tween shake_;
};

}  // namespace kelvarra
