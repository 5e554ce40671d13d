#pragma once

#include <chrono>

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace kelvarra {

class ClamController;
class Image;
class Label;

/// The home tile of the giant clam: when the next free clam is due, and how many clams are owned.
class ClamButtonGUI : public Component {
public:
    Ref<Label> timeLeftLabel;
    Ref<Label> valueLabel;
    /// Carries `valueLabel`.
    Ref<SceneObject> notification;
    Ref<SceneObject> readyMarker;
    bool timerIsRunning = false;

    void InitTimer();
    void SetClamValue();

    static void Describe(Schema<ClamButtonGUI>& type);

private:
    void OnStart() override;
    void OnEnable() override;
    void ShowTimeLeft(std::chrono::seconds left) const;
    Routine Countdown(std::chrono::seconds left);
};

/// The button that opens the clam: with a clam that is owned, else with the free one.
class DailyClamValueGUI : public Component {
public:
    Ref<ClamController> clamController;
    Ref<Label> label;
    Ref<Image> buttonImage;
    Sprite defaultBackground;

    void OnOpenClamClicked();
    void Refresh();

    static void Describe(Schema<DailyClamValueGUI>& type);

private:
    void OnStart() override;
    void OnEnable() override { Refresh(); }
};

}  // namespace kelvarra
