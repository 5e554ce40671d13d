#pragma once

#include "engine/scene/component.h"

namespace kelvarra {

class PauseTimeline;
class Timeline;

enum class TutorialState { Start, Eat, Quest, Combat };

/// Counts the steps of a level's tutorial cutscene, whose timeline waits for them.
class Tutorial : public Component {
public:
    Ref<Timeline> playableDirector;
    Ref<PauseTimeline> pauseTimeline;
    /// The timeline was waiting and goes on.
    EventList<> OnContinue;
    TutorialState state = TutorialState::Start;

    void Continue();
    /// Gives the camera back to the player's fish.
    static void RemoveCamera();

    static void Describe(Schema<Tutorial>& type);
};

/// Stops a tutorial's timeline each time that the timeline activates it, unless the player is past that step.
class PauseTimeline : public Component {
public:
    /// How often it has been enabled.
    int timelineProgress = 0;
    Ref<Timeline> playableDirector;
    Ref<Tutorial> tutorial;

    void Pause();

    static void Describe(Schema<PauseTimeline>& type);

private:
    void OnEnable() override;
};

}  // namespace kelvarra
