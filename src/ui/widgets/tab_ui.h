#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace kelvarra {

class Image;
class Label;
class UiElement;

/// One tab of a `TabUI`, with its page.
class TabItemUI : public Component {
public:
    Ref<Label> header;
    Ref<Image> headerBackground;
    Ref<UiElement> element;
    Color activeColor;
    Color inactiveColor;

    void Show();
    void Hide();

    static void Describe(Schema<TabItemUI>& type);
};

/// Shows one of several pages, the first to begin with.
class TabUI : public Component {
public:
    std::vector<Ref<TabItemUI>> tabItems;

    void SelectTab(int index);

    static void Describe(Schema<TabUI>& type);

private:
    void OnStart() override { SelectTab(0); }
};

}  // namespace kelvarra
