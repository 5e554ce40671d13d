#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace kelvarra {

class Button;
class ClamReward;
class Image;
class Label;
class RewardTimer;

/// The days of the login calendar; once the last is claimed the calendar is over for good.
inline constexpr int kCalendarDays = 14;

/// Whether every day of the calendar has been claimed.
bool IsCalendarFinished();

/// One day of the login calendar. The days are claimed in order, one each time the shared timer has run out.
class DailyRewardGUI : public Component {
public:
    Ref<ClamReward> reward;
    Ref<Image> icon;
    Ref<Image> background;
    Ref<SceneObject> bubbleHighlight;
    Ref<Label> rewardValue;
    Ref<Label> dayLabel;
    Color completeColor;
    Color activeColor;
    Ref<Button> button;
    int day = 1;
    Ref<RewardTimer> timer;

    void ClaimReward();
    void Refresh();

    static void Describe(Schema<DailyRewardGUI>& type);

private:
    void OnStart() override;
    void OnEnable() override { Refresh(); }
};

/// The calendar's home tile, which goes once every day has been claimed.
class DailyButtonGUI : public Component {
public:
    Ref<SceneObject> notification;
    Ref<RewardTimer> timer;
    Ref<Label> timeLabel;
    Ref<SceneObject> readyText;

    void Refresh();

    static void Describe(Schema<DailyButtonGUI>& type);

private:
    void OnStart() override;
};

/// The time to the next day of the calendar.
class DayRewardTimerGUI : public Component {
public:
    Ref<RewardTimer> timer;
    Ref<Label> timeLabel;
    bool longTimeFormat = false;
    Ref<SceneObject> readyText;

    void Refresh();

    static void Describe(Schema<DayRewardTimerGUI>& type);

private:
    void OnStart() override;
};

/// The free energy of the home screen, which is not offered.
class DailyEnergyGUI : public Component {
private:
    void OnStart() override { Object().SetActive(false); }
};

}  // namespace kelvarra
