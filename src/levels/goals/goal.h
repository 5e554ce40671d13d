#pragma once

#include "engine/scene/component.h"

namespace kelvarra {

/// What ends a level well; the result screen waits for it.
class Goal : public Component {
public:
    static inline Event<> OnGoalCompleted;

    bool GoalCompleted() const { return goalCompleted; }
    /// Announces the goal every time it is set to true.
    void SetGoalCompleted(bool completed);

    static void Describe(Schema<Goal>& type);

protected:
    Goal() = default;

private:
    bool goalCompleted = false;
};

/// A goal that is reached by swimming into its trigger.
class GoalArea : public Goal {
private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace kelvarra
