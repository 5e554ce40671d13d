#pragma once

#include "core/wallet/currency_type.h"
#include "engine/audio/clip.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace kelvarra {

class CharacterCardGUI;
class CharacterLock;
class Image;
class Label;

/// What a locked card shows of how its fish is won, and the tap that wins it.
class CharacterLockGUI : public Component {
public:
    Ref<CharacterCardGUI> cardGUI;
    Ref<SceneObject> lockPanel;
    Ref<Image> lockIcon;
    Ref<Label> lockNameLocalize;
    /// A lock shows a price or a description, never both.
    Ref<Label> priceText;
    Ref<Label> lockTextLocalize;
    /// Shows `unlockedSprite` once the condition is met, and `lockedSprite` until then.
    Ref<Image> buttonImage;
    Sprite lockedSprite;
    Sprite unlockedSprite;
    /// Shown, with `availableSprite`, while the player has enough.
    Ref<Image> rightIcon;
    Sprite availableSprite;
    Clip failSFX;

    void Init(bool locked);
    void UnlockClick();

    static void Describe(Schema<CharacterLockGUI>& type);

private:
    void OnStart() override;
    void Refresh() { Init(isLocked); }
    void ShowLock(const CharacterLock& lock);
    void ConfirmPurchase(int cost, CurrencyType currency, Sprite currencyIcon);
    void Purchase(int cost, CurrencyType currency);
    void UnlockIf(bool allowed) { allowed ? Unlock() : Fail(); }
    void Unlock();
    void Fail();

    bool isLocked = false;
};

}  // namespace kelvarra
