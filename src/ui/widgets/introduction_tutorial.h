#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace kelvarra {

/// A tutorial that is shown once, as a list of steps that are bound in data. It ends after its last step.
class IntroductionTutorial : public Component {
public:
    int index = 0;
    std::vector<EventList<>> indexActions;
    /// The preference that is set once the tutorial has ended.
    std::string tutorialKey;
    bool isActive = false;

    /// Runs the current step; a tutorial that was finished hides its object instead.
    void StartTutorial();
    void PlayNext();
    /// Stays on the first step.
    void PlayPrevious();
    void StopTutorial();
    bool IsCompleted() const;

    static void Describe(Schema<IntroductionTutorial>& type);

private:
    void PlayStep();
};

}  // namespace kelvarra
