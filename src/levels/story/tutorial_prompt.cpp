/*
 * Shows one hint and raises onDone when the lesson is learnt or patience runs out, whichever comes
 * first; listeners are not told which. OnEnable finds the object to point at, starts counting
 * meals and launches Teach, which polls IsLearnt.
 */
#include "levels/story/tutorial_prompt.h"

#include "engine/data/schema.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "player/player.h"

namespace kelvarra {

KV_REGISTER(TutorialPrompt, Component);

void TutorialPrompt::Describe(Schema<TutorialPrompt>& type) {
    type.Field("lesson", &TutorialPrompt::lesson);
    type.Field("amount", &TutorialPrompt::amount).AtLeast(0);
    type.Field("axis", &TutorialPrompt::axis);
    type.Field("patience", &TutorialPrompt::patience).AtLeast(0);
    type.Field("pointAt", &TutorialPrompt::pointAt);
    type.Field("hand", &TutorialPrompt::hand).Required();
    type.Field("onDone", &TutorialPrompt::onDone);
}

void TutorialPrompt::OnEnable() {
    pointedAt_ = pointAt.empty() ? nullptr : World::FindNamed(pointAt);
    // With no name, or no object of that name, the hand stays hidden and the prompt still runs.
    hand->SetActive(static_cast<bool>(pointedAt_));
    Player::OnAddedScore.SubscribeWhileEnabled(this, [this] { ++meals_; });
    StartRoutine(Teach());
}

void TutorialPrompt::OnLateUpdate() {
    if (pointedAt_) hand->SetPosition(pointedAt_->Position());
}

Routine TutorialPrompt::Teach() {
    start_ = Player::currentPlayer->Position();
    // A patience of 0 is over at the first check.
    const double deadline = Time::Now() + patience;
    co_await WaitUntil([this, deadline] { return IsLearnt() || Time::Now() >= deadline; });
    onDone.Raise();
}

bool TutorialPrompt::IsLearnt() const {
    switch (lesson) {
        // Reading cannot be detected, so this prompt runs for its full patience.
        case Lesson::Read: return false;
        // Measured in a straight line from the start, so swimming in a circle gains nothing.
        case Lesson::Swim: return glm::distance(Player::currentPlayer->Position(), start_) >= amount;
        case Lesson::Eat: return meals_ >= amount;
        case Lesson::Press: return Input::Axis(axis) == 1;
    }
    return false;
}

}  // namespace kelvarra
