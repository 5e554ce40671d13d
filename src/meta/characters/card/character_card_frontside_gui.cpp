/*
 * Shows level progress on the front of a card and plays the animation when experience is gained.
 * SetCharacterInfo copies the stored experience and level into the card's own fields, which the
 * bar is drawn from. During a gain those fields advance step by step towards the stored level,
 * which may already be ahead, and a final Refresh brings card and storage together again.
 */
#include "meta/characters/card/character_card_frontside_gui.h"

#include "core/settings/game_settings.h"
#include "core/sound/sound_manager.h"
#include "core/util/helper.h"
#include "engine/animation/tween.h"
#include "engine/data/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "meta/characters/character_manager.h"
#include "meta/characters/character_upgrades.h"

namespace kelvarra {

KV_REGISTER(CharacterCardFrontsideGUI, CardSection);

namespace {

constexpr float kFillSeconds = 0.3f;
constexpr float kSecondsBeforeTurning = 1;
/// Keeps a rounding error from hiding a level that was paid for exactly.
constexpr float kExperienceSlack = 1;

}  // namespace

void CharacterCardFrontsideGUI::Describe(Schema<CharacterCardFrontsideGUI>& type) {
    using Front = CharacterCardFrontsideGUI;
    type.Field("OnCharacterLevelUp", &Front::OnCharacterLevelUp);
    type.Field("expBarPanel", &Front::expBarPanel).Required();
    type.Field("expBar", &Front::expBar).Required();
    type.Field("levelContainer", &Front::levelContainer).Required();
    type.Field("maxLevelIcon", &Front::maxLevelIcon).Required();
    type.Field("addIcon", &Front::addIcon).Required();
    type.Field("nextAdaptPriceText", &Front::nextAdaptPriceText).Required();
    type.Field("levelUpText", &Front::levelUpText).Required();
    type.Field("expValueText", &Front::expValueText).Required();
    type.Field("levelValueText", &Front::levelValueText).Required();
    type.Field("expBarDefaultColor", &Front::expBarDefaultColor);
    type.Field("expBarHighlightColor", &Front::expBarHighlightColor);
    type.Field("levelUpButton", &Front::levelUpButton).Required();
    type.Field("expGainedClip", &Front::expGainedClip);
    type.Field("levelUpClip", &Front::levelUpClip);
    type.Field("maxLevelClip", &Front::maxLevelClip);
    type.Operation("BuyLevelUp", &Front::BuyLevelUp);
}

// Fills the front from the progress row, or hides the bar and button if there is no row or the
// card is locked. The number beside the bar is the count of passives, not the level.
void CharacterCardFrontsideGUI::SetCharacterInfo(const Character& character) {
    const CharacterRow row = character.GetCharacterProgress();
    if (!row || cardGUI->State() == CardState::Locked) return WhenLocked();

    _currentExp = row->experience;
    SetExperience(row->level);
    const bool maxed = character.IsMaxPassives();
    const bool canRankUp = character.IsLevelUp() && !maxed;
    expBarPanel->SetActive(true);
    levelValueText->SetText(row->passives);
    maxLevelIcon->SetActive(maxed);
    addIcon->SetActive(canRankUp);
    levelUpText->SetTerm(canRankUp ? "Rank Up!" : "");
    nextAdaptPriceText->SetText(CharacterUpgrades::PassivePrice(character));
    levelUpButton->Object().SetActive(CharacterUpgrades::CanBuyLevelUp(character));
    expValueText->SetText(CharacterUpgrades::LevelUpPrice(character));
    // With a rank waiting or the passives at their maximum, the bar is full and highlighted at
    // once; otherwise it glides to the share of the current level.
    if (maxed || canRankUp) {
        FillBar(expBarHighlightColor, 1, 0);
    } else {
        FillBar(expBarDefaultColor, Fraction(), kFillSeconds);
    }
}

void CharacterCardFrontsideGUI::WhenLocked() {
    levelUpButton->Object().SetActive(false);
    expBarPanel->SetActive(false);
}

// Keeps the level and its two experience bounds in step; changing `characterLevel` alone would
// leave Fraction measuring against the wrong level.
void CharacterCardFrontsideGUI::SetExperience(int level) {
    characterLevel = level;
    _currentLevelExp = CharacterManager::CalculateLevelExperience(level);
    _nextLevelExp = CharacterManager::CalculateLevelExperience(level + 1);
}

// The share of the way between the two bounds: with bounds of 100 and 300, an experience of 150
// gives 50 / 200 = 0.25. Clamped, as the experience may lie beyond the upper bound during a gain.
float CharacterCardFrontsideGUI::Fraction() const {
    return std::clamp((_currentExp - _currentLevelExp) / (_nextLevelExp - _currentLevelExp), 0.f, 1.f);
}

void CharacterCardFrontsideGUI::FillBar(Color color, float fill, float seconds) {
    // Even what is instant is a tween, so that it takes over from one that is still playing.
    Tween::Tint(*expBar, color, 0);
    Tween::To(*expBar, &Image::fill, fill, seconds);
}

void CharacterCardFrontsideGUI::BuyLevelUp() {
    // Taken before the purchase, while the fields still describe the level being left. It is
    // exactly what lifts `_currentExp` to the next bound.
    const float untilNextLevel = _nextLevelExp - _currentExp;
    if (CharacterUpgrades::BuyLevelUp(*cardGUI->GetCharacter())) GainExperience(untilNextLevel);
}

RoutineHandle CharacterCardFrontsideGUI::GainExperience(float exp) {
    // Stops a gain that is still playing, so that two routines never advance the same fields side
    // by side.
    gain_.Stop();
    return gain_ = StartRoutine(GainExperienceRoutine(exp));
}

Routine CharacterCardFrontsideGUI::GainExperienceRoutine(float exp) {
    levelUpButton->interactable = false;
    // Unlocks the button however the routine ends, even when it is stopped halfway. It holds its
    // own reference to the button and checks it, as the button may be gone by then.
    const ScopeGuard unlock([button = levelUpButton] {
        if (button) button->interactable = true;
    });
    _currentExp += exp;
    SoundManager::PlayRandomSfx(expGainedClip);

    const int realLevel = cardGUI->GetCharacter()->GetCharacterProgress()->level;
    bool levelledUp = false;
    // Climbs one level per pass, and only while both the stored level and the experience shown
    // allow it. If the card shows level 3, storage says 4 and the experience reaches the bound, it
    // runs once; LevelUpRoutine then moves the level and the bound on, which ends the loop.
    while (characterLevel < realLevel && _currentExp >= _nextLevelExp - kExperienceSlack) {
        levelledUp = true;
        co_await LevelUpRoutine();
    }
    // Raised once after the climb, however many levels it took.
    if (levelledUp) {
        OnCharacterLevelUp.Raise();
        cardGUI->OnCardUpdate.Raise();
    } else {
        Tween::To(*expBar, &Image::fill, Fraction(), kFillSeconds);
        // Waits for the bar to arrive, so that the Refresh below does not cut its movement short.
        co_await Helper::GetRealWait(kFillSeconds);
    }

    if (levelledUp && cardGUI->isHighscore) {
        co_await Helper::GetRealWait(kSecondsBeforeTurning);
        cardGUI->FlipCardToBack();
    }
    Refresh();
}

// Plays one level: the bar fills, flashes and is punched, and only then do the fields move on. The
// caller's loop relies on that last step to end.
Routine CharacterCardFrontsideGUI::LevelUpRoutine() {
    Tween::To(*expBar, &Image::fill, 1.f, kFillSeconds);
    co_await Helper::GetRealWait(kFillSeconds);

    Tween::Tint(*expBar, expBarHighlightColor, 0.1f);
    Tween::PunchScale(levelContainer, 0.2f, 0.2f);
    Tween::PunchScale(levelValueText, 0.5f, 0.3f, 5);
    co_await Helper::GetRealWait(0.2f);

    Tween::PunchScale(expBar, 0.2f, 0.5f, 7, 0.2f);
    SetExperience(characterLevel + 1);
    // Tests the level just reached, so the step that arrives at MaxLevel already plays
    // `maxLevelClip`.
    SoundManager::PlayRandomSfx(characterLevel < GameSettings::MaxLevel ? levelUpClip : maxLevelClip);
}

}  // namespace kelvarra
