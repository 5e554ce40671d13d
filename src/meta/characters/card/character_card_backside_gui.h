#pragma once

#include "meta/characters/card/character_card_gui.h"

namespace kelvarra {

/// The two purchases on the back of a card: a passive point, and taking the spent ones back.
class CharacterCardBacksideGUI : public CardSection {
public:
    Ref<Label> nextAdaptPriceText;
    Ref<Label> resetPriceText;
    Ref<SceneObject> addPassiveButton;
    Ref<SceneObject> resetPassiveButton;
    Clip successSFX;
    /// For the points that open an ability's next rank.
    Clip starLevel;
    Clip resetSFX;

    void OnAddPassiveClicked();
    void OnResetSkillPointsClicked();

    static void Describe(Schema<CharacterCardBacksideGUI>& type);

private:
    void Show(const Character& character) override;
};

}  // namespace kelvarra
