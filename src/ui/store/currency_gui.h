#pragma once

#include "core/wallet/currency_type.h"
#include "engine/audio/clip.h"
#include "ui/store/store.h"

namespace kelvarra {

class CurrencyEffect;
class Image;
class Label;

/// Shows one balance. Icons fly to it when some is granted; it shakes and leads to the shop when some is lacking.
class CurrencyGUI : public Component {
public:
    CurrencyType currencyType = CurrencyType::Adapt;
    Store::StoreTab storeTab = Store::StoreTab::Deals;
    Ref<Label> valueText;
    Ref<Image> iconContainer;
    Color defaultColor;
    bool updateOnStart = true;
    /// The flying icon, which takes the sprite of `iconContainer`.
    Ref<CurrencyEffect> currencyEffect;
    /// The amount that one flying icon stands for.
    float effectCountPer = 100;
    Clip currencyEffectSFX;

    void OnClick() const { Store::ShowStore(storeTab); }

    static void Describe(Schema<CurrencyGUI>& type);

private:
    void Validate() const override;
    void OnStart() override;
    void OnCurrencyChanged(int oldValue, int newValue, CurrencyType type);
    void OnCurrencyAdded(int value, Ref<SceneObject> from, CurrencyType type);
    void OnInsufficientCurrency(CurrencyType type);
    void LaunchIcon(Vec2 start);
    void OnIconArrived();

    bool isPlayingEffect = false;
};

}  // namespace kelvarra
