#pragma once

#include "engine/animation/tween.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace kelvarra {

class Image;
class Label;

/// The life of the main fish and its friend together.
class LifeGUI : public Component {
public:
    Ref<Label> valueText;
    Ref<Image> bar;
    /// Trails behind `bar`.
    Ref<Image> effect;
    Ref<Image> icon;
    /// The mark of a run without a scratch.
    Ref<SceneObject> achievementIcon;
    Ref<SceneObject> friendHeart;
    Sprite friendBar;
    Sprite soloBar;

    static void Describe(Schema<LifeGUI>& type);

private:
    void OnEnable() override;
    void OnStart() override { InitLife(); }

    void InitLife();
    void UpdateLife();

    float maxLife = 0;
    float life = 0;
    Tween punch_;
};

}  // namespace kelvarra
