#pragma once

#include "meta/characters/card/character_card_gui.h"

namespace kelvarra {

class Button;

/// The front of a card: the fish's rank, its experience bar, and the level that gems can buy.
///
/// It keeps the experience that it saw at its last refresh, from which a gain is animated. Its object must stay active
/// while the card is turned.
class CharacterCardFrontsideGUI : public CardSection {
public:
    /// An animated gain has reached one or more new levels.
    EventList<> OnCharacterLevelUp;

    Ref<SceneObject> expBarPanel;
    Ref<Image> expBar;
    Ref<SceneObject> levelContainer;
    Ref<SceneObject> maxLevelIcon;
    /// Shown, with the price below it, while a passive point can be bought.
    Ref<SceneObject> addIcon;
    Ref<Label> nextAdaptPriceText;
    Ref<Label> levelUpText;
    /// The price of `levelUpButton`.
    Ref<Label> expValueText;
    Ref<Label> levelValueText;
    Color expBarDefaultColor;
    Color expBarHighlightColor;
    Ref<Button> levelUpButton;
    Clip expGainedClip;
    Clip levelUpClip;
    Clip maxLevelClip;

    /// What a result screen has given the fish.
    float expGained = 0;
    bool bonusExpGiven = false;

    void BuyLevelUp();
    void InitExperienceGained(float exp) { expGained = exp; }
    /// Shows a gain that the caller has given already, in place of one that is still running.
    RoutineHandle GainExperience(float exp);

    static void Describe(Schema<CharacterCardFrontsideGUI>& type);

private:
    void Show(const Character& character) override { SetCharacterInfo(character); }
    void SetCharacterInfo(const Character& character);
    void WhenLocked();
    /// Makes the bar span that level.
    void SetExperience(int level);
    float Fraction() const;
    void FillBar(Color color, float fill, float seconds);
    Routine GainExperienceRoutine(float exp);
    Routine LevelUpRoutine();

    int characterLevel = 0;
    float _currentExp = 0;
    float _currentLevelExp = 0;
    float _nextLevelExp = 0;
    RoutineHandle gain_;
};

}  // namespace kelvarra
