#pragma once

#include "core/wallet/currency_type.h"
#include "engine/audio/clip.h"
#include "engine/scene/component.h"

namespace kelvarra {

class Image;
class Label;

/// The best results of one endless mode.
class RecordPanelGUI : public Component {
public:
    Ref<Label> progressText;
    Ref<Label> scoreText;
    Ref<Label> sizeText;
    Ref<Label> shellText;
    /// The Deep, or else the reef's endless mode.
    bool isDeep = false;

    static void Describe(Schema<RecordPanelGUI>& type);

private:
    void OnStart() override;
};

/// The player's totals. Each label is optional.
class StatsGUI : public Component {
public:
    Ref<Label> evolves;
    Ref<Label> score;
    Ref<Label> time;
    Ref<Label> stars;

    static void Describe(Schema<StatsGUI>& type);

private:
    void OnStart() override { Redraw(); }
    void OnEnable() override;
    void Redraw() const;
};

/// The star total, which shakes and chimes when the stars are too few for something.
class StarfishGUI : public Component {
public:
    Ref<Label> starfishText;
    Ref<SceneObject> iconTransform;
    Clip notifySFX;
    bool isPlayingEffect = false;

    static void Describe(Schema<StarfishGUI>& type);

private:
    void OnEnable() override;
    void OnInsufficientCurrency(CurrencyType type);
};

/// The time spent in the levels of the difficulty in force.
class TimeSpentGUI : public Component {
public:
    Ref<Label> starfishText;
    Ref<SceneObject> iconTransform;
    bool isPlayingEffect = false;

    void AdaptNotifyEffect();

    static void Describe(Schema<TimeSpentGUI>& type);

private:
    void OnEnable() override;
};

/// The two tabs of the home's reward panel: the achievements and the login calendar.
class RewardPanel : public Component {
public:
    Ref<SceneObject> achievementPanel;
    Ref<SceneObject> dailyPanel;
    Ref<Image> achievementHeaderImage;
    Ref<Image> dailyHeaderImage;
    Color activeColor;
    Color inactiveColor;

    void AchievementHeaderClicked();
    void DailyHeaderClicked();

    static void Describe(Schema<RewardPanel>& type);

private:
    void OnEnable() override;
    void ShowTab(bool achievements);
};

}  // namespace kelvarra
