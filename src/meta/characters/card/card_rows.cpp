/*
 * Draws the rows of a character card: the name with its badge, the statistics as bars and the
 * ability slots with their ranks. PassiveRow holds what the last two share: its Show reads the new
 * value, works out whether a point can be spent and whether the value changed, and leaves the
 * drawing to ShowValue in the subclass. Spending a point does not redraw the row directly but
 * raises the card's update event.
 */
#include "meta/characters/card/card_rows.h"

#include "core/sound/sound_manager.h"
#include "engine/animation/tween.h"
#include "engine/data/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "meta/characters/character.h"
#include "meta/characters/character_upgrades.h"
#include "player/ability.h"

namespace kelvarra {

KV_REGISTER(CharacterHeaderGUI, CardSection);
KV_REGISTER(PassiveRow, CardSection);
KV_REGISTER(CharacterStatsGUI, PassiveRow);
KV_REGISTER(CharacterAbilityGUI, PassiveRow);

namespace {

/// What fills a statistic's bar, and the slightly larger measure by which it dips before it grows.
struct BarRange {
    float full;
    // Has to exceed `full`, or the bar would not dip.
    float dipped;
};

constexpr BarRange kSizeRange{CharacterUpgrades::kMaxSize, 25};
constexpr BarRange kStatRange{Character::kMaxPassiveValue, 210};
constexpr float kGrowSeconds = 0.5f;

bool IsAbilitySlot(StatType type) {
    return type == StatType::Primary || type == StatType::Secondary;
}

}  // namespace

void CharacterHeaderGUI::Describe(Schema<CharacterHeaderGUI>& type) {
    type.Field("nameLocalize", &CharacterHeaderGUI::nameLocalize).Required();
    type.Field("notifier", &CharacterHeaderGUI::notifier);
}

// The badge is optional, unlike the name, so a header without one is valid.
void CharacterHeaderGUI::Show(const Character& character) {
    nameLocalize->SetTerm(character.characterName);
    if (notifier) notifier->SetActive(character.IsLevelUp() || character.IsUnclaimed());
}

void PassiveRow::Describe(Schema<PassiveRow>& type) {
    type.Field("statType", &PassiveRow::statType).Required();
    type.Field("addPassiveStatButton", &PassiveRow::addPassiveStatButton).Required();
    type.Field("sfx", &PassiveRow::sfx);
    type.Operation("AddPassiveStats", &PassiveRow::AddPassiveStats);
}

void PassiveRow::Show(const Character& character) {
    // The exchange stores the new value and hands back the one shown before, which is all that is
    // needed to detect a change.
    const int previous = std::exchange(value, character.GetPassiveValueByType(statType));
    const bool canSpend = CharacterUpgrades::CanSpendPoint(character, statType);
    addPassiveStatButton->SetActive(canSpend);
    // A previous 0 counts as nothing shown yet, so the first display is not animated, and neither
    // is a rise from 0.
    ShowValue(character, canSpend, previous != 0 && previous != value);
}

// Checks again whether a point can be spent, because the button only reflects the state at the
// last Show.
void PassiveRow::AddPassiveStats() {
    const Character& character = *cardGUI->GetCharacter();
    if (!CharacterUpgrades::CanSpendPoint(character, statType)) return;
    character.AddPassiveStat(statType);
    SoundManager::PlayRandomSfx(sfx);
    cardGUI->OnCardUpdate.Raise();
}

void CharacterStatsGUI::Describe(Schema<CharacterStatsGUI>& type) {
    type.Field("bar", &CharacterStatsGUI::bar).Required();
    type.Field("valueText", &CharacterStatsGUI::valueText).Required();
    type.Field("incrementText", &CharacterStatsGUI::incrementText).Required();
}

void CharacterStatsGUI::Validate() const {
    // The default `statType`, Life, passes here, whereas an ability row has to set its own.
    Expect(!IsAbilitySlot(statType), "a statistic as its `statType`");
}

// The colour is taken before ShowValue can turn the bar white. Taken later, it could catch the bar
// in mid-flash, and the tint would then return to the wrong colour.
void CharacterStatsGUI::OnWake() {
    PassiveRow::OnWake();
    barColor_ = bar->color;
}

void CharacterStatsGUI::ShowValue(const Character& character, bool canSpend, bool changed) {
    const bool isSize = statType == StatType::Size;
    const BarRange range = isSize ? kSizeRange : kStatRange;
    valueText->SetText(value);
    // Size never shows an increment, and its statistic is not looked up for one.
    incrementText->SetText(canSpend && !isSize ? fmt::format("+{}", character.GetStat(statType)->incrementValue) : "");

    // A changed bar starts a little short and grows to its true length. A statistic at 105 starts
    // at 105 / 210 = 0.5 and ends at 105 / `full`. An unchanged one goes straight to its true
    // length.
    bar->fill = value / (changed ? range.dipped : range.full);
    if (!changed) return;
    bar->color = Color::White();
    Tween::Tint(*bar, barColor_, kGrowSeconds);
    Tween::To(*bar, &Image::fill, value / range.full, kGrowSeconds);
}

void CharacterAbilityGUI::Describe(Schema<CharacterAbilityGUI>& type) {
    type.Field("icon", &CharacterAbilityGUI::icon).Required();
    type.Field("rankNodes", &CharacterAbilityGUI::rankNodes);
    type.Field("nameLocalize", &CharacterAbilityGUI::nameLocalize).Required();
    type.Field("descriptionLocalize", &CharacterAbilityGUI::descriptionLocalize).Required();
    type.Field("abilityInfoLocalize", &CharacterAbilityGUI::abilityInfoLocalize).Required();
    type.Field("requiredPanel", &CharacterAbilityGUI::requiredPanel).Required();
    type.Field("levelReqLabel", &CharacterAbilityGUI::levelReqLabel).Required();
}

void CharacterAbilityGUI::Validate() const {
    Expect(IsAbilitySlot(statType), "an ability slot as its `statType`");
}

// Grows with the rank shown: rank 0 gives 0, and rank 2 gives twice kPassivesPerRank.
int CharacterAbilityGUI::GetLevelRequirement() const {
    return CharacterUpgrades::kPassivesPerRank * value;
}

// Shows the requirement only while no point can be spent, the rank is below its maximum and the
// character is not at its maximum level. A character without a progress row counts as having 0
// passives.
void CharacterAbilityGUI::ShowValue(const Character& character, bool canSpend, bool changed) {
    const CharacterRow row = character.GetCharacterProgress();
    const bool outOfReach = value < Character::kMaxAbilityRank && GetLevelRequirement() >= (row ? row->passives : 0);
    requiredPanel->SetActive(!canSpend && outOfReach && !character.IsMaxLevel());
    levelReqLabel->SetText(GetLevelRequirement());
    abilityInfoLocalize->Object().SetActive(canSpend);
    SetRank(value, changed);

    const Ref<Ability> ability = character.GetAbility(value, statType);
    // Without an ability for this rank and slot, the texts and icon stay as they were, though the
    // rank and the panels above are already updated.
    if (!ability) return;
    nameLocalize->SetTerm(ability->skillName);
    descriptionLocalize->SetTerm(ability->detail);
    abilityInfoLocalize->SetTerm(ability->levelInfo);
    icon->sprite = ability->sprite;
}

// Lights the nodes below the rank: at rank 2 of 3, nodes 0 and 1 turn yellow and node 2 goes
// clear. On a change all the lit nodes are punched, not just the new one. With no nodes, only the
// icon reacts.
void CharacterAbilityGUI::SetRank(int rank, bool changed) {
    for (int i = 0; i < std::ssize(rankNodes); ++i) {
        rankNodes[i]->color = i < rank ? Color::Yellow() : Color::Clear();
        if (changed && i < rank) Tween::PunchScale(rankNodes[i], 1.1f, 0.3f);
    }
    if (changed) Tween::PunchScale(icon, 1.1f, 0.5f, 1);
}

}  // namespace kelvarra
