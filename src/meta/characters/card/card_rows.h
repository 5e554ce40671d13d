#pragma once

#include "core/values/stat.h"
#include "meta/characters/card/character_card_gui.h"

namespace kelvarra {

/// The fish's name, and a badge while something is waiting on its card.
class CharacterHeaderGUI : public CardSection {
public:
    Ref<Label> nameLocalize;
    Ref<SceneObject> notifier;

    static void Describe(Schema<CharacterHeaderGUI>& type);

private:
    void Show(const Character& character) override;
};

/// A row on the back of a card into which passive points go.
class PassiveRow : public CardSection {
public:
    StatType statType = StatType::Life;
    Ref<SceneObject> addPassiveStatButton;
    Clip sfx;

    /// Spends a point here, if one can be.
    void AddPassiveStats();

    static void Describe(Schema<PassiveRow>& type);

protected:
    /// The statistic or the rank, as last shown.
    int value = 0;

private:
    void Show(const Character& character) final;
    /// `changed` is false when it had shown nothing before.
    virtual void ShowValue(const Character& character, bool canSpend, bool changed) = 0;
};

/// One of the four statistics, as a bar.
class CharacterStatsGUI : public PassiveRow {
public:
    Ref<Image> bar;
    Ref<Label> valueText;
    Ref<Label> incrementText;

    static void Describe(Schema<CharacterStatsGUI>& type);

private:
    void Validate() const override;
    void OnWake() override;
    void ShowValue(const Character& character, bool canSpend, bool changed) override;

    Color barColor_;
};

/// An ability slot: its rank, and the ability of the next one.
class CharacterAbilityGUI : public PassiveRow {
public:
    Ref<Image> icon;
    std::vector<Ref<Image>> rankNodes;
    Ref<Label> nameLocalize;
    Ref<Label> descriptionLocalize;
    /// What the next rank brings; shown while it can be had.
    Ref<Label> abilityInfoLocalize;
    Ref<SceneObject> requiredPanel;
    Ref<Label> levelReqLabel;

    /// The passive points that the next rank needs.
    int GetLevelRequirement() const;

    static void Describe(Schema<CharacterAbilityGUI>& type);

private:
    void Validate() const override;
    void ShowValue(const Character& character, bool canSpend, bool changed) override;
    void SetRank(int rank, bool changed);
};

}  // namespace kelvarra
