#pragma once

#include "engine/scene/component.h"

namespace kelvarra {

class Image;
class Label;
class Player;

/// How long the level had been played when this was enabled.
class TimerGUI : public Component {
public:
    Ref<Label> timeText;

    static void Describe(Schema<TimerGUI>& type);

private:
    void OnEnable() override;
};

/// How far through the level a fish has come.
class ProgressIndicator : public Component {
public:
    Ref<Label> indicatorText;
    /// The current fish stands in for an empty one.
    Ref<Player> player;

    static void Describe(Schema<ProgressIndicator>& type);

private:
    void OnUpdate() override;
};

/// The level's name and picture, and its number on the map.
class LevelName : public Component {
public:
    Ref<Label> levelNumber;
    Ref<Label> nameLocalize;
    Ref<Image> image;

    static void Describe(Schema<LevelName>& type);

private:
    void OnStart() override;
};

/// The level's best score and time; it hides on a level that has not been completed.
class RecordPanel : public Component {
public:
    Ref<Label> recordScore;
    Ref<Label> recordTime;

    static void Describe(Schema<RecordPanel>& type);

private:
    void OnStart() override;
};

}  // namespace kelvarra
