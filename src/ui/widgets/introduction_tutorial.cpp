/*
 * Walks an index through a list of bound events and records the end under tutorialKey.
 * StartTutorial sets isActive, without which PlayNext and PlayPrevious do nothing, and each move
 * then goes through PlayStep, which also decides when the tutorial is over.
 */
#include "ui/widgets/introduction_tutorial.h"

#include <algorithm>

#include "core/settings/game_settings.h"
#include "engine/data/schema.h"

namespace kelvarra {

KV_REGISTER(IntroductionTutorial, Component);

void IntroductionTutorial::Describe(Schema<IntroductionTutorial>& type) {
    // A negative start would pass the check in PlayStep, which compares with the upper end only.
    type.Field("index", &IntroductionTutorial::index).AtLeast(0);
    type.Field("indexActions", &IntroductionTutorial::indexActions);
    type.Field("tutorialKey", &IntroductionTutorial::tutorialKey).Required();
    type.Operation("StartTutorial", &IntroductionTutorial::StartTutorial);
    type.Operation("PlayNext", &IntroductionTutorial::PlayNext);
    type.Operation("PlayPrevious", &IntroductionTutorial::PlayPrevious);
    type.Operation("StopTutorial", &IntroductionTutorial::StopTutorial);
}

void IntroductionTutorial::StartTutorial() {
    if (IsCompleted()) return Object().SetActive(false);
    isActive = true;
    PlayStep();
}

void IntroductionTutorial::PlayNext() {
    if (!isActive) return;
    ++index;
    PlayStep();
}

void IntroductionTutorial::PlayPrevious() {
    if (!isActive) return;
    index = std::max(index - 1, 0);
    PlayStep();
}

void IntroductionTutorial::StopTutorial() {
    isActive = false;
    Setting<bool>(tutorialKey).Set(true);
}

bool IntroductionTutorial::IsCompleted() const {
    return GameSettings::GetBooleanValue(tutorialKey);
}

void IntroductionTutorial::PlayStep() {
    // With three steps, PlayNext at index 2 makes it 3, which ends the tutorial. An empty list
    // ends it as soon as it starts.
    index < std::ssize(indexActions) ? indexActions[index].Raise() : StopTutorial();
}

}  // namespace kelvarra
