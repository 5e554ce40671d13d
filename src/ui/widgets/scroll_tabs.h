#pragma once

#include <vector>

#include "engine/animation/tween.h"

namespace kelvarra {

class Label;
class ScrollTabs;
class ScrollView;

/// One tab of a `ScrollTabs`.
class ScrollTab : public Component {
public:
    Ref<Label> labelText;
    Color selectedColor;
    Color unselectedColor;
    Ref<ScrollTabs> scrollTabs;
    int index = 0;
    /// Shown only while the tab is chosen.
    Ref<SceneObject> selectedLook;

    void OnClick();
    void Select();
    void DeSelect();

    static void Describe(Schema<ScrollTab>& type);
};

/// Tabs that stand for evenly spaced places in a horizontal scroll view, and follow it when the player scrolls.
class ScrollTabs : public Component {
public:
    std::vector<Ref<ScrollTab>> tabs;
    Ref<ScrollView> scrollRect;
    int selectedTabIndex = 0;

    /// Glides there with `scrollTo`, else jumps. An index without a tab is ignored.
    void SetTab(int index, bool scrollTo);
    void OnScrollValueChanged(float position);

    static void Describe(Schema<ScrollTabs>& type);

private:
    void OnWake() override;

    void SelectTab(int index);
    int LastIndex() const { return static_cast<int>(tabs.size()) - 1; }

    Tween glide_;
};

}  // namespace kelvarra
