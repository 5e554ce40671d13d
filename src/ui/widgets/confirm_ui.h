#pragma once

#include <functional>
#include <string>

#include "engine/audio/clip.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace kelvarra {

class Image;
class Label;
class UiElement;

/// Asks before something is bought. A scene that needs it carries one: `use: interface/confirmation`.
class ConfirmUI : public Component {
public:
    static inline Ref<ConfirmUI> Instance;

    Ref<Label> nameText;
    Ref<Label> costText;
    Ref<Image> iconImage;
    Ref<Image> currencyImage;
    Ref<UiElement> element;
    Clip sfx;

    /// `confirmAction` takes the place of any before it, and runs at most once. With `localize` the name is a term.
    void ShowConfirmation(std::function<void()> confirmAction, const std::string& itemName, int cost, Sprite iconSprite,
                          Sprite currencySprite, bool localize);
    void OnConfirmClick();
    void OnOutsideClick();

    static void Describe(Schema<ConfirmUI>& type);

private:
    void OnWake() override;

    std::function<void()> _onConfirm;
};

}  // namespace kelvarra
