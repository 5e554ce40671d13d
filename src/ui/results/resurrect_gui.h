#pragma once

#include "engine/audio/clip.h"
#include "engine/scene/component.h"

namespace kelvarra {

class Button;
class Image;
class Label;

/// A ring that empties second by second, in real time, from the player's death.
class TimerCircleGUI : public Component {
public:
    Ref<Image> circleFill;
    float time = 5;
    Clip timerSFX;
    Clip timeoutSFX;
    EventList<> OnTimerComplete;
    /// Without it the countdown holds its value.
    bool isActive = false;

    /// Does nothing while its object is inactive.
    void StartTimer();

    static void Describe(Schema<TimerCircleGUI>& type);

private:
    void OnStart() override;
    Routine Countdown();
};

/// The offer to go on with a lost run for gems.
class ResurrectGUI : public Component {
public:
    int gemCost = 5;
    Ref<TimerCircleGUI> timerGUI;
    Ref<Label> gemText;
    Ref<Label> lifeText;
    std::vector<Ref<Button>> buttons;
    /// Shown while the countdown waits for `ContinueGame`.
    Ref<SceneObject> continueIcon;
    Ref<Image> playerImage;
    Ref<Image> friendImage;
    Ref<SceneObject> friendHeart;
    Clip lifeLostSFX;
    /// It has been paid for, and follows in a moment.
    EventList<> OnAccepted;

    /// A player who is short of gems is given the time to get some.
    void GemResurrect();
    void ContinueGame() { SetCounting(true); }

    static void Describe(Schema<ResurrectGUI>& type);

private:
    void OnEnable() override;
    void SetCounting(bool counting);
    void SetButtonsInteractable(bool interactable);
    Routine ResurrectRoutine();

    RoutineHandle resurrection_;
};

/// Shows a heart for each of the player's first few deaths, and another panel from then on.
class ShowSecondChance : public Component {
public:
    Ref<SceneObject> secondChancePanel;
    Ref<SceneObject> indicatorPanel;
    std::vector<Ref<SceneObject>> indicatorHearts;

    static void Describe(Schema<ShowSecondChance>& type);

private:
    void OnEnable() override;
};

}  // namespace kelvarra
