#pragma once

#include "engine/audio/clip.h"
#include "engine/scene/component.h"

namespace kelvarra {

class Button;
class Label;

enum class BoosterType { LifeBooster, AttackBooster, SpeedBooster };

/// Sells a booster for gems. It stays armed until an adventure level uses it up.
class BoosterGUI : public Component {
public:
    BoosterType boosterType = BoosterType::LifeBooster;
    int gemPrice = 0;
    Ref<Label> gemPriceText;
    Ref<Button> button;
    /// Shown while the booster is armed.
    Ref<SceneObject> armedMark;
    Clip successSFX;

    void BuyBooster();

    static void Describe(Schema<BoosterGUI>& type);

private:
    void OnEnable() override;

    void UpdateButton() const;
};

}  // namespace kelvarra
