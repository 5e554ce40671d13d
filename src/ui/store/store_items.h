#pragma once

#include "core/wallet/currency_type.h"
#include "engine/audio/clip.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace kelvarra {

class Button;
class Character;
class Image;
class Label;
class RewardTimer;

/// An amount of a currency, bought with gems after the player confirms.
class StoreItem : public Component {
public:
    CurrencyType currencyType = CurrencyType::Adapt;
    int valueCount = 0;
    /// Not sold for gems unless it is above 0.
    int gemCost = 0;
    Sprite itemSprite;
    /// The gem that the confirmation shows beside the price.
    Sprite gemSprite;
    Ref<Label> valueText;
    Ref<Label> gemCostText;
    Clip successSFX;
    Clip failSFX;

    void BuyItem();
    /// Takes the gems, and gives the currency only if they were there to take.
    void GetItem();

    static void Describe(Schema<StoreItem>& type);

private:
    void OnStart() override;
};

/// A fish that the shop gives once the player's stars reach its price. Stars are counted, never spent.
class CharacterItemGUI : public Component {
public:
    Ref<Character> character;
    int price = 0;
    Color claimedColor;
    Ref<SceneObject> backgroundRect;
    Ref<SceneObject> pricePanel;
    Ref<Image> background;
    Ref<Label> priceText;
    Ref<Button> button;
    Clip buySFX;

    void OnClick();

    static void Describe(Schema<CharacterItemGUI>& type);

private:
    void OnStart() override { Refresh(); }
    void Refresh();
};

/// A free amount of gems or coins that can be taken a few times, and then again once its cooldown has run.
class AdItem : public Component {
public:
    CurrencyType type = CurrencyType::Gem;
    int value = 0;
    int maxCount = 3;
    Ref<Label> countText;
    Ref<Label> timerText;
    Ref<Label> valueText;
    Ref<Button> button;
    Ref<RewardTimer> timer;

    void GetAdItem();
    void OnTimerTick();
    void OnTimerComplete();

    static void Describe(Schema<AdItem>& type);

private:
    void OnEnable() override { Refresh(); }
    void Refresh();
    /// The claims left, for the two currencies that have them.
    int CountLeft() const;
    void SetCountLeft(int count) const;
};

/// Asks whether the ads may be chosen for the player.
class ConsentPanelGUI : public Component {
public:
    void OnAcceptConsentClick();
    void OnDeclineConsentClick();
    void ShowPrivacyPolicy();

    static void Describe(Schema<ConsentPanelGUI>& type);
};

}  // namespace kelvarra
